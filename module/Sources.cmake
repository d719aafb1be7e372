# The application base class and its session, for the Windows side of the module.
target_sources(brenthax_win PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/QuorlWinApp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AppSession.cpp
)
