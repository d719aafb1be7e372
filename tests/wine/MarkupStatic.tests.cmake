# The mark-up static control in a real dialog: what it draws, what clicks and hovering do, and the
# web-link topics it turns into links through the registered module.
brenthax_add_wine_test(markup_static SOURCES MarkupStaticTest.cpp MarkupStaticTest.rc
    LIBS brenthax_win brenthax_core shell32 LABELS gui FIXTURES dll_registered)
add_dependencies(test_markup_static Brenthax2 StubBrowser StubMail)
set_tests_properties(markup_static PROPERTIES RESOURCE_LOCK quorl_user_key)

# The gallery of mark-up statics, for the screenshots.
add_executable(markup_static_gallery markup_static/MarkupStaticGallery.cpp markup_static/MarkupStaticGallery.rc)
target_link_libraries(markup_static_gallery PRIVATE brenthax_win brenthax_core brenthax_warnings)
target_include_directories(markup_static_gallery PRIVATE ${CMAKE_SOURCE_DIR}/tests/wine)
target_link_options(markup_static_gallery PRIVATE -municode)
