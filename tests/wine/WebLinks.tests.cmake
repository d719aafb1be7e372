# Web links, the opening of pages and mail links, and the registry's text readers.
add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/stub_launch ${CMAKE_BINARY_DIR}/tests/wine/stub_launch)
brenthax_add_wine_test(web_links SOURCES WebLinkTest.cpp OpenUrlTest.cpp RegistryStringsTest.cpp
    LIBS brenthax_win brenthax_core shell32 FIXTURES dll_registered)
add_dependencies(test_web_links Brenthax2 StubBrowser StubMail TestPolicyProvider)
set_tests_properties(web_links PROPERTIES RESOURCE_LOCK quorl_user_key
    ENVIRONMENT "BRENTHAX_LANG=en_US.UTF-8;BRENTHAX_EXPECT_LANGID=0409")

# The web zone follows the system's language, which Wine takes from the locale of each process
# (cmake/wine-run.sh sets it from BRENTHAX_LANG).
foreach(locale_case "en_GB;0809" "ja_JP;0411" "is_IS;040F")
    list(GET locale_case 0 locale)
    list(GET locale_case 1 langid)
    set(name web_links_zone_${locale})
    add_test(NAME ${name} COMMAND test_web_links --gtest_color=no
             --gtest_filter=WebLinkTest.ZoneFollowsTheSystemDefaultLanguage:OpenUrlTest.NoCharacterOfTheUrlCanEndOrSplitItsArgument:OpenUrlTest.ABrowserWhosePathIsOutsideTheCodePageStarts
             WORKING_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
    set_tests_properties(${name} PROPERTIES LABELS wine FIXTURES_REQUIRED dll_registered
        RESOURCE_LOCK quorl_user_key
        ENVIRONMENT "BRENTHAX_LANG=${locale}.UTF-8;BRENTHAX_EXPECT_LANGID=${langid}")
endforeach()
