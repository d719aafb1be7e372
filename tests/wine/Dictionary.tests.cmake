# The module's translation dictionary and the translation table, read with the platform's code pages.
brenthax_add_wine_test(dictionary SOURCES DictionaryTest.cpp DictionaryTest.rc)
add_dependencies(test_dictionary Brenthax2 brenthax_dictionary)
target_include_directories(test_dictionary PRIVATE ${BRENTHAX_DICTIONARY_DIR})
set_source_files_properties(DictionaryTest.rc PROPERTIES OBJECT_DEPENDS ${BRENTHAX_DICTIONARY_REFERENCE})
set_tests_properties(dictionary PROPERTIES ENVIRONMENT "BRENTHAX_LANG=en_US.UTF-8")

# The conversions again under a system whose own code page is 932.
add_test(NAME dictionary_japanese_system
         COMMAND test_dictionary --gtest_color=no --gtest_filter=DictionaryCodePages.*
         WORKING_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
set_tests_properties(dictionary_japanese_system PROPERTIES LABELS wine
    ENVIRONMENT "BRENTHAX_LANG=ja_JP.UTF-8;BRENTHAX_EXPECTED_ACP=932")
