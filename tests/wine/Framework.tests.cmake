# The registrar, the application half of the framework and the module's application base class.
brenthax_add_wine_test(registrar SOURCES RegistrarTest.cpp RegistrarTest.rc)
brenthax_add_wine_test(framework_app SOURCES FrameworkAppTest.cpp FrameworkAppTest.rc LABELS gui)
brenthax_add_wine_test(quorl_win_app SOURCES QuorlWinAppTest.cpp)
