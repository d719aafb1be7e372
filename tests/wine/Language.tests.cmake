# Language modes, the wished languages, help files and the module UI language.

# The language table and the code pages as the platform answers them; reads the version resource of
# the built DLL.
brenthax_add_wine_test(language_win SOURCES LanguageIdWinTest.cpp ModuleVersionWinTest.cpp)
add_dependencies(test_language_win Brenthax2)

# Satellite libraries beside the test: the DEU one has the test's product version, the FRA one not.
foreach(satellite IN ITEMS "DEU;4" "FRA;5")
    list(GET satellite 0 code)
    list(GET satellite 1 revision)
    add_library(test_satellite_${code} SHARED satellite/Satellite.c satellite/Satellite.rc)
    target_compile_definitions(test_satellite_${code} PRIVATE SATELLITE_REVISION=${revision})
    set_target_properties(test_satellite_${code} PROPERTIES
        PREFIX "" OUTPUT_NAME "test_language_modes-${code}" SUFFIX ".NLS")
    list(APPEND language_satellites test_satellite_${code})
endforeach()

brenthax_add_wine_test(language_modes SOURCES LanguageModesTest.cpp LanguageModesTest.rc)
add_dependencies(test_language_modes ${language_satellites})
# The same tests as a German system sees them (those that need another system skip themselves).
brenthax_add_wine_test(language_modes_german RUN language_modes
    ARGS --gtest_filter=AppFixture.WishedLanguagesOnAGermanSystem LOCALE de_DE.UTF-8)
# A skip means the process did not run under a German locale.
set_tests_properties(language_modes_german PROPERTIES FAIL_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
# Each clears HKEY_CURRENT_USER\SOFTWARE\Quorl and uses c:\temp.
set_tests_properties(language_modes language_modes_german PROPERTIES RESOURCE_LOCK quorl_user_key)

# Through the real DLL, as a host meets it. Once loaded the module stays in its process, so each
# test, which needs a module that has chosen no language yet, runs in a process of its own; the
# last run fails when the file has a test that this list lacks.
set(module_language_cases EnglishUntilAHostSetsALanguage WishedLanguagesFromTheApplicationAndSharedKeys
    CodesThatNoLanguageHasChangeNothing CodeInLowerCase ALanguageWithoutTextsIsRefused
    NoTraceFolderNoTraceAndTheSameChoice)
list(TRANSFORM module_language_cases PREPEND "*." OUTPUT_VARIABLE module_language_filters)
list(JOIN module_language_filters ":" module_language_listed)
brenthax_add_wine_test(module_language SOURCES ModuleLanguageComTest.cpp LIBS brenthax_host_ids advapi32
    ARGS --gtest_filter=-${module_language_listed})
set_tests_properties(module_language PROPERTIES FAIL_REGULAR_EXPRESSION "\\[ RUN")
add_dependencies(test_module_language Brenthax2)
set(module_language_runs module_language)
foreach(case IN LISTS module_language_cases)
    brenthax_add_wine_test(module_language.${case} RUN module_language ARGS --gtest_filter=*.${case})
    list(APPEND module_language_runs module_language.${case})
endforeach()
set_tests_properties(${module_language_runs} PROPERTIES RESOURCE_LOCK quorl_user_key)
