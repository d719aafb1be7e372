# The advertising center through COM, and the application's product-information connection.
brenthax_add_wine_test(advertising_center SOURCES AdvertisingCenterTest.cpp LIBS brenthax_host_ids advapi32
    FIXTURES dll_registered)
add_dependencies(test_advertising_center Brenthax2 TestPolicyProvider)
set_tests_properties(advertising_center PROPERTIES RESOURCE_LOCK quorl_user_key)

add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/product_info ${CMAKE_BINARY_DIR}/tests/wine/product_info)
brenthax_add_wine_test(product_info SOURCES ProductInfoTest.cpp)
add_dependencies(test_product_info TestProductInfo)
