# The translation dictionary resource, built from resources/Dictionary.txt by the generator in
# tools/dictionary. The generator checks the dictionary's English texts against every resource script
# in resources/, so a script added there is covered without a change here; a failed check fails the
# build. It also writes the reference texts that the tests compare a conversion of the resource with.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(BRENTHAX_DICTIONARY_DIR ${CMAKE_BINARY_DIR}/generated/dictionary)
set(BRENTHAX_DICTIONARY ${BRENTHAX_DICTIONARY_DIR}/Dictionary.bin)
set(BRENTHAX_DICTIONARY_REFERENCE ${BRENTHAX_DICTIONARY_DIR}/DictionaryReference.bin)

file(GLOB brenthax_resource_scripts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/*.rc)
set(brenthax_dictionary_tool ${CMAKE_SOURCE_DIR}/tools/dictionary/make_dictionary.py)
set(brenthax_dictionary_source ${CMAKE_SOURCE_DIR}/resources/Dictionary.txt)

add_custom_command(
    OUTPUT ${BRENTHAX_DICTIONARY} ${BRENTHAX_DICTIONARY_REFERENCE}
    COMMAND Python3::Interpreter ${brenthax_dictionary_tool}
            --source ${brenthax_dictionary_source}
            --rc ${brenthax_resource_scripts}
            --output ${BRENTHAX_DICTIONARY}
            --reference ${BRENTHAX_DICTIONARY_REFERENCE}
    DEPENDS ${brenthax_dictionary_tool} ${brenthax_dictionary_source} ${brenthax_resource_scripts}
    COMMENT "Building the translation dictionary from Dictionary.txt"
    VERBATIM)
add_custom_target(brenthax_dictionary ALL DEPENDS ${BRENTHAX_DICTIONARY} ${BRENTHAX_DICTIONARY_REFERENCE})

# The generator's own tests run with the native ones.
if(NOT WIN32)
    add_test(NAME dictionary_generator
             COMMAND ${Python3_EXECUTABLE} -B -m unittest test_make_dictionary
             WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/tools/dictionary)
    set_tests_properties(dictionary_generator PROPERTIES LABELS native)
endif()
