# The rich-edit link control in a real dialog: shown text, effects, and what clicks on links do.
brenthax_add_wine_test(link_rich_edit SOURCES LinkRichEditTest.cpp LinkRichEditTest.rc
    LIBS brenthax_win brenthax_core shell32 LABELS gui FIXTURES dll_registered)
add_dependencies(test_link_rich_edit Brenthax2 StubBrowser StubMail)
# It replaces class associations and writes under the current user, as the web-link tests do.
set_tests_properties(link_rich_edit PROPERTIES RESOURCE_LOCK quorl_user_key)
