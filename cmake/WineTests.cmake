# brenthax_add_wine_test(<name> SOURCES <files...> [LIBS <libs...>] [LABELS <labels...>] [FIXTURES <fixtures...>]
#                        [LOCALE <locale>] [ENVIRONMENT <VAR=value...>])
# One GoogleTest executable run by CTest through Wine as one test.
#
# brenthax_add_wine_test(<name> RUN <test> [ARGS <arguments...>] [LABELS ...] [FIXTURES ...] [LOCALE ...]
#                        [ENVIRONMENT ...])
# Another run of the executable of <test>, with its own arguments (a filter) or locale.
#
# Wine takes each process's system and user language from its locale: cmake/wine-run.sh sets it from
# BRENTHAX_LANG, which is LOCALE here, and runs every other test under en_US.UTF-8.
function(brenthax_add_wine_test name)
    cmake_parse_arguments(arg "" "RUN;LOCALE" "SOURCES;LIBS;LABELS;FIXTURES;ARGS;ENVIRONMENT" ${ARGN})
    if(arg_RUN)
        set(target test_${arg_RUN})
    else()
        set(target test_${name})
        list(TRANSFORM arg_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ REGEX "^[^/]")
        add_executable(${target} ${arg_SOURCES})
        if(NOT arg_LIBS)
            set(arg_LIBS brenthax_win brenthax_core)
        endif()
        target_link_libraries(${target} PRIVATE ${arg_LIBS} brenthax_warnings gtest_main)
        target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/wine)
    endif()
    add_test(NAME ${name} COMMAND ${target} --gtest_color=no ${arg_ARGS}
             WORKING_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
    set_tests_properties(${name} PROPERTIES LABELS "wine;${arg_LABELS}")
    if(arg_FIXTURES)
        set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED "${arg_FIXTURES}")
    endif()
    if(arg_LOCALE)
        list(PREPEND arg_ENVIRONMENT BRENTHAX_LANG=${arg_LOCALE})
    endif()
    if(arg_ENVIRONMENT)
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${arg_ENVIRONMENT}")
    endif()
endfunction()

# brenthax_add_test_dictionary(<target> <script> <output>)
# A dictionary of a test's own: <script> writes it to <output> through the module's generator, and
# <target> builds it, so that a test's resource script can embed it.
function(brenthax_add_test_dictionary target script output)
    add_custom_command(
        OUTPUT ${output}
        COMMAND Python3::Interpreter ${script} ${output}
        DEPENDS ${script} ${CMAKE_SOURCE_DIR}/tools/dictionary/make_dictionary.py
        VERBATIM)
    add_custom_target(${target} DEPENDS ${output})
endfunction()
