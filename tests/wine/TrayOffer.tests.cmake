# The tray offer and exit offer threads inside the test's process, with the module's texts,
# templates, icons and dictionary built in, the test policy provider and the stub upgrade program.
brenthax_add_wine_test(tray_offer SOURCES TrayOfferTest.cpp ExitOfferTest.cpp UiThreadTest.cpp TrayOfferTest.rc
    LIBS brenthax_win brenthax_core shell32 LABELS gui)
target_include_directories(test_tray_offer PRIVATE ${CMAKE_SOURCE_DIR}/resources ${BRENTHAX_DICTIONARY_DIR})
set_source_files_properties(TrayOfferTest.rc PROPERTIES OBJECT_DEPENDS ${BRENTHAX_DICTIONARY})
add_dependencies(test_tray_offer brenthax_dictionary VexoUpgrade TestPolicyProvider)
set_tests_properties(tray_offer PROPERTIES RESOURCE_LOCK "quorl_user_key;notification_area" TIMEOUT 400
    ENVIRONMENT "LC_ALL=en_US.UTF-8;LANG=en_US.UTF-8")

# The tray offer with its balloon, and the dialog its click opens, for the screenshots.
add_executable(tray_offer_show tray_offer/TrayOfferShow.cpp TrayOfferTest.rc)
target_link_libraries(tray_offer_show PRIVATE brenthax_win brenthax_core brenthax_warnings shell32)
target_include_directories(tray_offer_show PRIVATE ${CMAKE_SOURCE_DIR}/tests/wine ${CMAKE_SOURCE_DIR}/resources
    ${BRENTHAX_DICTIONARY_DIR})
target_link_options(tray_offer_show PRIVATE -municode)
add_dependencies(tray_offer_show brenthax_dictionary)
