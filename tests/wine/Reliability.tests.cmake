# A careless or hostile host: endless load and unload, every method with bad arguments, many threads.
# BRENTHAX_SOAK (make soak) asks the load/unload and thread tests for their long forms.
brenthax_add_wine_test(load_unload SOURCES LoadUnloadTest.cpp LIBS brenthax_host_ids shell32
    LABELS gui soak FIXTURES dll_registered)
add_dependencies(test_load_unload Brenthax2)
set_tests_properties(load_unload PROPERTIES RESOURCE_LOCK quorl_user_key)

# Every interface method with bad arguments, directly and through the proxies; a watchdog per call.
brenthax_add_wine_test(hostile_host SOURCES HostileHostTest.cpp LIBS brenthax_host_ids advapi32 LABELS gui
    FIXTURES dll_registered)
add_dependencies(test_hostile_host Brenthax2)
set_tests_properties(hostile_host PROPERTIES RESOURCE_LOCK quorl_user_key)

# Sixteen threads at once; the long form (make soak) makes 10,000 direct calls a thread, and
# load_unload 100,000 cycles each way.
brenthax_add_wine_test(threads SOURCES ThreadsTest.cpp LIBS brenthax_host_ids advapi32 LABELS soak
    FIXTURES dll_registered)
add_dependencies(test_threads Brenthax2)
set_tests_properties(threads PROPERTIES RESOURCE_LOCK quorl_user_key)
