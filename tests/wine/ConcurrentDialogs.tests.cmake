# The module's dialogs on several threads at the same moment, through COM after regsvr32.
brenthax_add_wine_test(concurrent_dialogs SOURCES ConcurrentDialogsTest.cpp
    LIBS brenthax_host_ids brenthax_events LABELS gui FIXTURES dll_registered)
add_dependencies(test_concurrent_dialogs Brenthax2)
set_tests_properties(concurrent_dialogs PROPERTIES RESOURCE_LOCK quorl_user_key TIMEOUT 120
    ENVIRONMENT "LC_ALL=en_US.UTF-8;LANG=en_US.UTF-8")
