# The COM server as a host meets it: the proxies and stubs, the class objects, and registration.
brenthax_add_wine_test(proxy_stub SOURCES ProxyStubTest.cpp LIBS brenthax_ps)

brenthax_add_wine_test(com_frame SOURCES ComFrameTest.cpp LIBS brenthax_host_ids)
add_dependencies(test_com_frame Brenthax2)

# Registers and unregisters the module in the prefix: nothing else may run meanwhile.
brenthax_add_wine_test(registration SOURCES RegistrationTest.cpp LIBS brenthax_host_ids advapi32)
add_dependencies(test_registration Brenthax2)
set_tests_properties(registration PROPERTIES RUN_SERIAL TRUE FIXTURES_SETUP dll_registered)
