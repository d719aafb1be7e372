// A stand-in for a browser or a mail program: records how it was started, then ends.

#include "StubLaunch.h"

#include <windows.h>

#include <string>

int wmain()
{
    wchar_t path[MAX_PATH * 2] = {};
    const DWORD length = ::GetModuleFileNameW(nullptr, path, static_cast<DWORD>(std::size(path)));
    if (length == 0 || length >= std::size(path))
        return 1;
    std::wstring record(path, length);
    record.resize(record.find_last_of(L'.'));
    record += kStubRecordExtension;
    const std::wstring partial = record + L".partial";

    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    ::GetStartupInfoW(&startup);
    std::wstring text = (startup.dwFlags & STARTF_USESHOWWINDOW) != 0 ? L"show=" + std::to_wstring(startup.wShowWindow)
                                                                      : std::wstring(L"show=none");
    text += L"\n";
    text += ::GetCommandLineW();

    const HANDLE file =
        ::CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 2;
    DWORD written = 0;
    const DWORD size = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    const BOOL ok = ::WriteFile(file, text.data(), size, &written, nullptr) && written == size;
    ::CloseHandle(file);
    if (!ok || !::MoveFileExW(partial.c_str(), record.c_str(), MOVEFILE_REPLACE_EXISTING))
        return 3;
    return 0;
}
