# The module's translation dictionary and the translation table, read with the platform's code pages.
brenthax_add_wine_test(dictionary SOURCES DictionaryTest.cpp DictionaryTest.rc LOCALE en_US.UTF-8)
add_dependencies(test_dictionary Brenthax2 brenthax_dictionary)
target_include_directories(test_dictionary PRIVATE ${BRENTHAX_DICTIONARY_DIR})
set_source_files_properties(DictionaryTest.rc PROPERTIES OBJECT_DEPENDS ${BRENTHAX_DICTIONARY_REFERENCE})

# The conversions again under a system whose own code page is 932.
brenthax_add_wine_test(dictionary_japanese_system RUN dictionary ARGS --gtest_filter=DictionaryCodePages.*
    LOCALE ja_JP.UTF-8 ENVIRONMENT BRENTHAX_EXPECTED_ACP=932)
