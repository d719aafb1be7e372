# Theme back-ends and the theme button.
brenthax_add_wine_test(theme_backends SOURCES ThemeBackEndTest.cpp LABELS gui)
# Children of the classic-look test switch the prefix's visual style off for their lifetime.
set_tests_properties(theme_backends PROPERTIES RESOURCE_LOCK theme_manager_key)
