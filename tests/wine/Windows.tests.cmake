# Windows with real windows under Xvfb: the framework's window layer, and translated windows.
brenthax_add_wine_test(framework_windows SOURCES FrameworkWindowsTest.cpp FrameworkWindowsTest.rc LABELS gui)

# Strings, message boxes, dialogs, menus and combo boxes in the UI language, with a dictionary of
# the test's own (German and French).
set(window_translation_dictionary ${CMAKE_BINARY_DIR}/generated/window_translation/WindowTranslationDictionary.bin)
brenthax_add_test_dictionary(window_translation_dictionary ${CMAKE_CURRENT_SOURCE_DIR}/translation/make_test_dictionary.py ${window_translation_dictionary})
brenthax_add_wine_test(window_translation SOURCES WindowTranslationTest.cpp WindowTranslationTest.rc LABELS gui)
add_dependencies(test_window_translation window_translation_dictionary)
target_include_directories(test_window_translation PRIVATE ${CMAKE_BINARY_DIR}/generated/window_translation)
set_source_files_properties(WindowTranslationTest.rc PROPERTIES OBJECT_DEPENDS ${window_translation_dictionary})
set_tests_properties(window_translation PROPERTIES RESOURCE_LOCK quorl_user_key)

# A DLL over the framework, for what only a DLL's thread detach shows.
add_library(test_thread_state_probe SHARED thread_state_probe/ThreadStateProbe.cpp)
set_target_properties(test_thread_state_probe PROPERTIES PREFIX "" OUTPUT_NAME ThreadStateProbe)
target_link_libraries(test_thread_state_probe PRIVATE brenthax_win brenthax_core brenthax_warnings)
add_dependencies(test_framework_windows test_thread_state_probe)

# The notification-area icon window against Wine's tray; tray tests share the one notification area.
brenthax_add_wine_test(system_tray SOURCES SystemTrayTest.cpp SystemTrayTest.rc LABELS gui)
set_tests_properties(system_tray PROPERTIES RESOURCE_LOCK notification_area)

# Context help on the test's own dialog and sheet, with help texts of its own and the module's
# dictionary for the notices' translations.
set(context_help_texts_dir ${CMAKE_BINARY_DIR}/generated/context_help)
add_custom_command(
    OUTPUT ${context_help_texts_dir}/ContextHelpTexts.bin ${context_help_texts_dir}/ContextHelpTextsDEU.bin
           ${context_help_texts_dir}/ContextHelpTextsJPN.bin
    COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/context_help/make_help_texts.py ${context_help_texts_dir}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/context_help/make_help_texts.py
    VERBATIM)
add_custom_target(context_help_texts DEPENDS ${context_help_texts_dir}/ContextHelpTexts.bin)
set_source_files_properties(context_help/ContextHelp.rc PROPERTIES
    OBJECT_DEPENDS "${context_help_texts_dir}/ContextHelpTexts.bin;${BRENTHAX_DICTIONARY}")
brenthax_add_wine_test(context_help
    SOURCES ContextHelpTest.cpp context_help/ContextHelpWindows.cpp context_help/ContextHelp.rc LABELS gui)
add_dependencies(test_context_help context_help_texts brenthax_dictionary)
target_include_directories(test_context_help PRIVATE ${context_help_texts_dir} ${BRENTHAX_DICTIONARY_DIR})
set_tests_properties(context_help PROPERTIES RESOURCE_LOCK quorl_user_key)

# The gallery for the screenshots: the same windows with string 20501 and help texts per language.
set_source_files_properties(context_help/ContextHelpGallery.rc PROPERTIES
    OBJECT_DEPENDS "${context_help_texts_dir}/ContextHelpTexts.bin;${BRENTHAX_DICTIONARY}")
add_executable(context_help_gallery
    context_help/ContextHelpGallery.cpp context_help/ContextHelpWindows.cpp context_help/ContextHelpGallery.rc)
add_dependencies(context_help_gallery context_help_texts brenthax_dictionary)
target_link_libraries(context_help_gallery PRIVATE brenthax_win brenthax_core brenthax_warnings)
target_include_directories(context_help_gallery PRIVATE
    ${CMAKE_SOURCE_DIR}/tests/wine ${CMAKE_CURRENT_SOURCE_DIR}/context_help ${context_help_texts_dir}
    ${BRENTHAX_DICTIONARY_DIR})
target_link_options(context_help_gallery PRIVATE -municode)
# The fallback test reads the gallery's string 20501.
add_dependencies(test_context_help context_help_gallery)
