# Small utilities of the advertising core: system checks, the cipher and its default key setting.
brenthax_add_wine_test(small_utilities SOURCES SmallUtilitiesTest.cpp)
# Writes values under HKEY_LOCAL_MACHINE "SOFTWARE\Quorl\Shared".
set_tests_properties(small_utilities PROPERTIES RESOURCE_LOCK quorl_machine_key)

# Offer URLs through COM, as a host fetches them.
brenthax_add_wine_test(offer_url SOURCES OfferUrlTest.cpp LIBS brenthax_host_ids brenthax_core
    FIXTURES dll_registered)
add_dependencies(test_offer_url Brenthax2 TestPolicyProvider)
# A known system language for the web links' zone; clears HKEY_CURRENT_USER\SOFTWARE\Quorl.
set_tests_properties(offer_url PROPERTIES ENVIRONMENT "LC_ALL=en_US.UTF-8;LANG=en_US.UTF-8"
    RESOURCE_LOCK "quorl_user_key;quorl_machine_key")
