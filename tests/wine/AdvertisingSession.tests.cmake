# Advertising sessions through COM after regsvr32, with events posted through the SDK's exports.
brenthax_add_wine_test(advertising_session SOURCES AdvertisingSessionTest.cpp
    LIBS brenthax_host_ids brenthax_events advapi32 LABELS gui FIXTURES dll_registered)
add_dependencies(test_advertising_session Brenthax2)
set_tests_properties(advertising_session PROPERTIES RESOURCE_LOCK quorl_user_key TIMEOUT 300
    ENVIRONMENT "LC_ALL=en_US.UTF-8;LANG=en_US.UTF-8")

# The module loaded by path and freed while its last worker may still be ending.
brenthax_add_wine_test(advertising_session_unload SOURCES AdvertisingSessionUnloadTest.cpp
    LIBS brenthax_host_ids LABELS gui)
add_dependencies(test_advertising_session_unload Brenthax2)
set_tests_properties(advertising_session_unload PROPERTIES RESOURCE_LOCK quorl_user_key
    ENVIRONMENT "LC_ALL=en_US.UTF-8;LANG=en_US.UTF-8")

# The posting exports and the session list inside the test's own process.
brenthax_add_wine_test(advertising_events SOURCES AdvertisingEventsTest.cpp)
target_compile_definitions(test_advertising_events PRIVATE BRENTHAX_EVENTS_API=)
set_tests_properties(advertising_events PROPERTIES ENVIRONMENT "LC_ALL=en_US.UTF-8;LANG=en_US.UTF-8")
