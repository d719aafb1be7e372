# Web links, the opening of pages and mail links, and the registry's text readers.
brenthax_add_wine_test(web_links SOURCES WebLinkTest.cpp OpenUrlTest.cpp RegistryStringsTest.cpp
    LIBS brenthax_win brenthax_core shell32 FIXTURES dll_registered
    LOCALE en_US.UTF-8 ENVIRONMENT BRENTHAX_EXPECT_LANGID=0409)
add_dependencies(test_web_links Brenthax2 StubBrowser StubMail TestPolicyProvider)
set_tests_properties(web_links PROPERTIES RESOURCE_LOCK quorl_user_key)

# The web zone follows the system's language, which Wine takes from the locale of each process.
foreach(locale_case "en_GB;0809" "ja_JP;0411" "is_IS;040F")
    list(GET locale_case 0 locale)
    list(GET locale_case 1 langid)
    set(name web_links_zone_${locale})
    brenthax_add_wine_test(${name} RUN web_links
        ARGS --gtest_filter=WebLinkTest.ZoneFollowsTheSystemDefaultLanguage:OpenUrlTest.NoCharacterOfTheUrlCanEndOrSplitItsArgument:OpenUrlTest.ABrowserWhosePathIsOutsideTheCodePageStarts
        FIXTURES dll_registered LOCALE ${locale}.UTF-8 ENVIRONMENT BRENTHAX_EXPECT_LANGID=${langid})
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK quorl_user_key)
endforeach()
