# Small utilities of the advertising core: system checks, the cipher and its default key setting.
brenthax_add_wine_test(small_utilities SOURCES SmallUtilitiesTest.cpp)
# Writes values under HKEY_LOCAL_MACHINE "SOFTWARE\Quorl\Shared".
set_tests_properties(small_utilities PROPERTIES RESOURCE_LOCK quorl_machine_key)
