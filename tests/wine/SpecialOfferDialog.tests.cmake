# The special-offer dialog from a host's call through COM, driven like a user under Xvfb.
# A stub upgrade program beside the DLL records how "Buy Now" started it.
brenthax_add_wine_test(special_offer_dialog SOURCES SpecialOfferDialogTest.cpp
    LIBS brenthax_host_ids shell32 advapi32 LABELS gui FIXTURES dll_registered)
target_compile_definitions(test_special_offer_dialog PRIVATE
    BRENTHAX_DICTIONARY_SOURCE="Z:${CMAKE_SOURCE_DIR}/resources/Dictionary.txt")
add_dependencies(test_special_offer_dialog Brenthax2 VexoUpgrade StubBrowser TestPolicyProvider offer_host)
# Some 35 dialogs, each shown and closed on the X display: give it time.
set_tests_properties(special_offer_dialog PROPERTIES RESOURCE_LOCK quorl_user_key TIMEOUT 400)

# The module copied into a folder with spaces, under its own name and under an upper-case one.
brenthax_add_wine_test(special_offer_moved_module SOURCES SpecialOfferMovedModuleTest.cpp
    LIBS brenthax_host_ids shell32 advapi32 LABELS gui
    ENVIRONMENT "BRENTHAX_MODULE_COPY=Vexo Offers (x86)|Brenthax2.dll")
add_dependencies(test_special_offer_moved_module Brenthax2 VexoUpgrade)
brenthax_add_wine_test(special_offer_moved_module_renamed RUN special_offer_moved_module LABELS gui
    ENVIRONMENT "BRENTHAX_MODULE_COPY=Vexo Suite 2|OFFERS.DLL")
set_tests_properties(special_offer_moved_module special_offer_moved_module_renamed PROPERTIES
    RESOURCE_LOCK quorl_user_key)

# The dialog class inside the test's own process, with the module's texts and templates built in.
brenthax_add_wine_test(special_offer_in_process SOURCES SpecialOfferInProcessTest.cpp SpecialOfferInProcessTest.rc
    LIBS brenthax_win brenthax_core shell32 LABELS gui)
target_include_directories(test_special_offer_in_process PRIVATE ${CMAKE_SOURCE_DIR}/resources)
# windres reports no dependencies: rebuild when the texts, templates or pictures it includes change.
file(GLOB offer_resource_inputs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/*.rc ${CMAKE_SOURCE_DIR}/resources/*.bmp)
set_source_files_properties(SpecialOfferInProcessTest.rc PROPERTIES OBJECT_DEPENDS "${offer_resource_inputs}")
add_dependencies(test_special_offer_in_process VexoUpgrade)
set_tests_properties(special_offer_in_process PROPERTIES RESOURCE_LOCK quorl_user_key)

# The special-offer service from host processes through COM: a host program that runs steps, and
# the scenarios that start it, each in a fresh process, against the registered module.
add_executable(offer_host offer_host/OfferHost.cpp)
target_link_libraries(offer_host PRIVATE brenthax_host_ids brenthax_warnings shell32)
target_include_directories(offer_host PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_options(offer_host PRIVATE -municode)
brenthax_add_wine_test(special_offer_service SOURCES SpecialOfferServiceTest.cpp
    LIBS brenthax_host_ids advapi32 LABELS gui FIXTURES dll_registered)
add_dependencies(test_special_offer_service Brenthax2 offer_host TestPolicyProvider)
set_tests_properties(special_offer_service PROPERTIES RESOURCE_LOCK "quorl_user_key;notification_area" TIMEOUT 600
    ENVIRONMENT "LC_ALL=en_US.UTF-8;LANG=en_US.UTF-8")
