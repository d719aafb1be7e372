# Access keys assigned per UI language, on the gallery's dialog with its own dictionary.
set(access_key_dictionary ${CMAKE_BINARY_DIR}/generated/access_key/AccessKeyDictionary.bin)
brenthax_add_test_dictionary(access_key_dictionary ${CMAKE_CURRENT_SOURCE_DIR}/access_key/make_access_key_dictionary.py ${access_key_dictionary})
set_source_files_properties(access_key/AccessKeyGallery.rc PROPERTIES OBJECT_DEPENDS ${access_key_dictionary})

brenthax_add_wine_test(access_keys
    SOURCES AccessKeyTest.cpp access_key/AccessKeyDialog.cpp access_key/AccessKeyGallery.rc LABELS gui)
add_dependencies(test_access_keys access_key_dictionary)
target_include_directories(test_access_keys PRIVATE ${CMAKE_BINARY_DIR}/generated/access_key)
set_tests_properties(access_keys PROPERTIES RESOURCE_LOCK quorl_user_key)

# The gallery for the screenshots.
add_executable(access_key_gallery
    access_key/AccessKeyGallery.cpp access_key/AccessKeyDialog.cpp access_key/AccessKeyGallery.rc)
add_dependencies(access_key_gallery access_key_dictionary)
target_link_libraries(access_key_gallery PRIVATE brenthax_win brenthax_core brenthax_warnings)
target_include_directories(access_key_gallery PRIVATE ${CMAKE_SOURCE_DIR}/tests/wine ${CMAKE_BINARY_DIR}/generated/access_key)
target_link_options(access_key_gallery PRIVATE -municode)
