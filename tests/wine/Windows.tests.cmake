# Windows with real windows under Xvfb: the framework's window layer, and translated windows.
brenthax_add_wine_test(framework_windows SOURCES FrameworkWindowsTest.cpp FrameworkWindowsTest.rc LABELS gui)
set_tests_properties(framework_windows PROPERTIES ENVIRONMENT "LC_ALL=en_US.UTF-8;LANG=en_US.UTF-8")
