# Locale formatting of dates, times and numbers.
add_executable(locale_format_probe ${CMAKE_CURRENT_LIST_DIR}/locale_format_probe/LocaleFormatProbe.cpp)
target_link_libraries(locale_format_probe PRIVATE brenthax_win brenthax_core brenthax_warnings shell32)
