#include "framework/MessageWait.h"

#include <algorithm>

bool WaitPumpingMessages(HANDLE handle, std::optional<DWORD> limitMs, DWORD stepMs) noexcept
{
    const ULONGLONG start = ::GetTickCount64();
    bool quit = false;
    WPARAM quitCode = 0;
    bool signalled = false;
    for (;;)
    {
        const DWORD state = ::WaitForSingleObject(handle, 0);
        if (state != WAIT_TIMEOUT)
        {
            signalled = state == WAIT_OBJECT_0;
            break;
        }
        MSG msg;
        if (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            if (msg.message == WM_QUIT)
            {
                quit = true;
                quitCode = msg.wParam;
            }
            else
            {
                ::TranslateMessage(&msg);
                ::DispatchMessageW(&msg);
            }
            continue;
        }
        DWORD step = stepMs;
        if (limitMs)
        {
            const ULONGLONG passed = ::GetTickCount64() - start;
            if (passed >= *limitMs)
                break;
            step = static_cast<DWORD>(std::min<ULONGLONG>(step, *limitMs - passed));
        }
        ::MsgWaitForMultipleObjects(1, &handle, FALSE, step, QS_ALLINPUT);
    }
    if (quit)
        ::PostQuitMessage(static_cast<int>(quitCode));
    return signalled;
}
