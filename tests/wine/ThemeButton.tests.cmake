# Theme back-ends and the theme button.
brenthax_add_wine_test(theme_backends SOURCES ThemeBackEndTest.cpp LABELS gui)
# Children of the classic-look test switch the prefix's visual style off for their lifetime.
set_tests_properties(theme_backends PROPERTIES RESOURCE_LOCK theme_manager_key)
brenthax_add_wine_test(theme_button SOURCES ThemeButtonTest.cpp ThemeButtonTest.rc LABELS gui)
set_tests_properties(theme_button PROPERTIES RESOURCE_LOCK theme_manager_key)

# The gallery of buttons in every state and layout, for the screenshots.
add_executable(theme_button_gallery theme_button/ThemeButtonGallery.cpp theme_button/ThemeButtonGallery.rc)
target_link_libraries(theme_button_gallery PRIVATE brenthax_win brenthax_core brenthax_warnings)
target_include_directories(theme_button_gallery PRIVATE ${CMAKE_SOURCE_DIR}/tests/wine)
target_link_options(theme_button_gallery PRIVATE -municode)
