# The hyperlink button and the hyperlink static in a real dialog of the test, with the module's
# strings and dictionary built in and the registered module serving the web-link classes.
brenthax_add_wine_test(hyperlinks SOURCES HyperLinkTest.cpp HyperLinkTest.rc
    LIBS brenthax_win brenthax_core shell32 LABELS gui FIXTURES dll_registered)
target_include_directories(test_hyperlinks PRIVATE ${CMAKE_SOURCE_DIR}/resources ${BRENTHAX_DICTIONARY_DIR})
add_dependencies(test_hyperlinks Brenthax2 StubBrowser brenthax_dictionary)
set_tests_properties(hyperlinks PROPERTIES RESOURCE_LOCK quorl_user_key)

# The gallery of link buttons and link statics, for the screenshots.
add_executable(hyperlink_gallery hyperlink/HyperLinkGallery.cpp hyperlink/HyperLinkGallery.rc)
target_link_libraries(hyperlink_gallery PRIVATE brenthax_win brenthax_core brenthax_warnings)
target_include_directories(hyperlink_gallery PRIVATE ${CMAKE_SOURCE_DIR}/tests/wine)
target_link_options(hyperlink_gallery PRIVATE -municode)
