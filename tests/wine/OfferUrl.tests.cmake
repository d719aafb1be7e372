# Offer URLs through COM, as a host fetches them, under a known system language for the web links'
# zone.
brenthax_add_wine_test(offer_url SOURCES OfferUrlTest.cpp LIBS brenthax_host_ids brenthax_core
    FIXTURES dll_registered LOCALE en_US.UTF-8)
add_dependencies(test_offer_url Brenthax2 TestPolicyProvider)
# Clears HKEY_CURRENT_USER\SOFTWARE\Quorl.
set_tests_properties(offer_url PROPERTIES RESOURCE_LOCK "quorl_user_key;quorl_machine_key")
