# The help notices and the help opener inside the test's own process, with the module's help texts
# and dictionary built in; the mark-up notice resolves its topic through the registered module.
brenthax_add_wine_test(never_show_again SOURCES DlgNeverShowAgainTest.cpp HelpNoticesTest.rc
    LIBS brenthax_win brenthax_core shell32 LABELS gui FIXTURES dll_registered)
# A stub help viewer stands in for the system's: it records the file it was asked to show.
brenthax_add_wine_test(open_help_file SOURCES OpenHelpFileTest.cpp HelpNoticesTest.rc
    LIBS brenthax_win brenthax_core shell32 LABELS gui FIXTURES dll_registered)
add_dependencies(test_open_help_file StubHelpViewer)

set_source_files_properties(HelpNoticesTest.rc PROPERTIES OBJECT_DEPENDS
    "${BRENTHAX_DICTIONARY};${CMAKE_SOURCE_DIR}/resources/HelpDialogs.rc")
foreach(test IN ITEMS never_show_again open_help_file)
    target_include_directories(test_${test} PRIVATE ${CMAKE_SOURCE_DIR}/resources ${BRENTHAX_DICTIONARY_DIR})
    target_compile_definitions(test_${test} PRIVATE
        BRENTHAX_DICTIONARY_SOURCE="Z:${CMAKE_SOURCE_DIR}/resources/Dictionary.txt")
    add_dependencies(test_${test} brenthax_dictionary Brenthax2)
    # Each clears HKEY_CURRENT_USER\SOFTWARE\Quorl.
    set_tests_properties(${test} PROPERTIES RESOURCE_LOCK quorl_user_key)
endforeach()

# The English-help notice and the no-help-viewer dialog in a language, for the screenshots.
add_executable(help_notice_gallery help_notices/HelpNoticeGallery.cpp help_notices/HelpNoticeGallery.rc)
target_link_libraries(help_notice_gallery PRIVATE brenthax_win brenthax_core brenthax_warnings)
target_include_directories(help_notice_gallery PRIVATE
    ${CMAKE_SOURCE_DIR}/tests/wine ${CMAKE_SOURCE_DIR}/resources ${BRENTHAX_DICTIONARY_DIR})
target_link_options(help_notice_gallery PRIVATE -municode)
add_dependencies(help_notice_gallery brenthax_dictionary)
set_source_files_properties(help_notices/HelpNoticeGallery.rc PROPERTIES OBJECT_DEPENDS
    "${BRENTHAX_DICTIONARY};${CMAKE_SOURCE_DIR}/resources/HelpDialogs.rc")
