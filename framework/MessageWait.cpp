#include "framework/MessageWait.h"

#include <algorithm>

bool WaitPumpingMessages(HANDLE handle, std::optional<DWORD> limitMs)
{
    const ULONGLONG start = ::GetTickCount64();
    bool quit = false;
    WPARAM quitCode = 0;
    bool signalled = false;
    for (;;) {
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                quit = true;
                quitCode = msg.wParam;
                continue;
            }
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        DWORD step = 100;
        if (limitMs) {
            const ULONGLONG passed = ::GetTickCount64() - start;
            if (passed >= *limitMs) {
                signalled = ::WaitForSingleObject(handle, 0) == WAIT_OBJECT_0;
                break;
            }
            step = static_cast<DWORD>(std::min<ULONGLONG>(step, *limitMs - passed));
        }
        const DWORD woke = ::MsgWaitForMultipleObjects(1, &handle, FALSE, step, QS_ALLINPUT);
        if (woke == WAIT_OBJECT_0) {
            signalled = true;
            break;
        }
        if (woke == WAIT_FAILED)
            break;
    }
    if (quit)
        ::PostQuitMessage(static_cast<int>(quitCode));
    return signalled;
}
