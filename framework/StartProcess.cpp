#include "framework/StartProcess.h"

#include "framework/Handles.h"

bool StartDetachedProcess(const wchar_t* applicationName, std::wstring commandLine, STARTUPINFOW startup) noexcept
{
    if (!FitsCommandLine(commandLine.size()))
    {
        ::SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return false;
    }
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!::CreateProcessW(applicationName, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process))
        return false;
    const UniqueHandle thread(process.hThread);
    const UniqueHandle processHandle(process.hProcess);
    return true;
}
