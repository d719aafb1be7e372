# Special-offer table, offer rules, registry values and the advertising policy.
brenthax_add_wine_test(special_offers
    SOURCES SpecialOfferTableWinTest.cpp RegistryValuesTest.cpp SpecialOfferTextsTest.cpp)
add_dependencies(test_special_offers Brenthax2)
brenthax_add_wine_test(advertising_policy SOURCES AdvertisingPolicyTest.cpp)
add_dependencies(test_advertising_policy TestPolicyProvider)
# Both clear HKEY_CURRENT_USER\SOFTWARE\Quorl before each test.
set_tests_properties(special_offers advertising_policy PROPERTIES RESOURCE_LOCK quorl_user_key)

# Small utilities of the advertising core: system checks, the cipher and its default key setting.
brenthax_add_wine_test(small_utilities SOURCES SmallUtilitiesTest.cpp)
# Writes values under HKEY_LOCAL_MACHINE "SOFTWARE\Quorl\Shared".
set_tests_properties(small_utilities PROPERTIES RESOURCE_LOCK quorl_machine_key)

# Every registry value the module reads, against each type it does not take and too long a text.
brenthax_add_wine_test(registry_types SOURCES RegistryTypesTest.cpp LIBS brenthax_win brenthax_core)
add_dependencies(test_registry_types TestPolicyProvider)
set_tests_properties(registry_types PROPERTIES RESOURCE_LOCK "quorl_user_key;quorl_machine_key")
