# Locale formatting of dates, times and numbers, once per locale; the zone comes from TZ, and each
# run checks its LCID (BRENTHAX_EXPECT_LCID) first.
# The whole program in German, in Berlin's zone; then the locale tests in the other locales, in UTC.
brenthax_add_wine_test(locale_format SOURCES LocaleFormatTest.cpp
    LOCALE de_DE.UTF-8 ENVIRONMENT BRENTHAX_EXPECT_LCID=0407 TZ=Europe/Berlin)
foreach(locale_case "en_US;0409" "fr_FR;040C" "ja_JP;0411" "ko_KR;0412")
    list(GET locale_case 0 locale)
    list(GET locale_case 1 lcid)
    brenthax_add_wine_test(locale_format_${locale} RUN locale_format
        ARGS --gtest_filter=-LocaleFormatTest.LocalTimeFollowsTheZoneAndTheDatesDaylightSaving
        LOCALE ${locale}.UTF-8 ENVIRONMENT BRENTHAX_EXPECT_LCID=${lcid} TZ=UTC)
endforeach()

# The console probe, to check a locale by hand or from a script.
add_executable(locale_format_probe ${CMAKE_CURRENT_LIST_DIR}/locale_format_probe/LocaleFormatProbe.cpp)
target_link_libraries(locale_format_probe PRIVATE brenthax_win brenthax_core brenthax_warnings shell32)
add_test(NAME locale_format_probe
         COMMAND locale_format_probe --thread-locale 411 date 825590219 timemask number 1234.5 1
                 fields 9 5 7 duration 9 5 7 parsetime 13:30 825590219 parsedate 1996/3/1 -1
         WORKING_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
set_tests_properties(locale_format_probe PROPERTIES LABELS wine
    ENVIRONMENT "BRENTHAX_LANG=en_US.UTF-8;TZ=UTC"
    PASS_REGULAR_EXPRESSION "^0\t1996/2/29\n0\t[?][?]:[?][?]:[?][?]\n0\t1,234[.]5\n0\t9:05:07\n0\t9:05[.]07\n0\t825600600\n0\t825638400\n$")
