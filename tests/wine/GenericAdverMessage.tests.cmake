# The branded dialog base inside the test's process, on its own templates, with the module's glyphs
# built in.
brenthax_add_wine_test(dlg_vexo_license_base SOURCES DlgVexoLicenseBaseTest.cpp DlgVexoLicenseBaseTest.rc LABELS gui)
target_include_directories(test_dlg_vexo_license_base PRIVATE ${CMAKE_SOURCE_DIR}/resources)
set_tests_properties(dlg_vexo_license_base PROPERTIES RESOURCE_LOCK quorl_user_key)

# The generic advert message from a host's call through COM, driven like a user under Xvfb.
brenthax_add_wine_test(generic_advert_message_dialog SOURCES GenericAdverMessageDialogTest.cpp
    LIBS brenthax_host_ids advapi32 LABELS gui FIXTURES dll_registered)
target_compile_definitions(test_generic_advert_message_dialog PRIVATE
    BRENTHAX_DICTIONARY_SOURCE="Z:${CMAKE_SOURCE_DIR}/resources/Dictionary.txt")
add_dependencies(test_generic_advert_message_dialog Brenthax2)
set_tests_properties(generic_advert_message_dialog PROPERTIES RESOURCE_LOCK quorl_user_key TIMEOUT 300)
