#pragma once

// A host process of the special-offer service (tests/wine/offer_host) started with the steps it
// runs; its record file holds one line per step.

#include "support/LaunchRecords.h"
#include "support/TrayProbe.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <string>
#include <vector>

namespace offerhost {

using Lines = std::vector<std::string>;

/// Starts a host process that runs steps; Finish returns its record once it ended.
class Host {
public:
    explicit Host(const std::vector<std::wstring>& steps, const std::wstring& exe = L"offer_host.exe")
    {
        static int serial = 0;
        m_record = launch::BesideTests(L"offer_host_" + std::to_wstring(::GetCurrentProcessId()) + L"_" +
                                       std::to_wstring(++serial) + L".txt");
        std::wstring command = L"\"" + launch::BesideTests(exe) + L"\" \"" + m_record + L"\"";
        for (const std::wstring& step : steps)
            command += L" " + step;
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        m_started = ::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                                     &m_process) != FALSE;
        if (m_started)
            ::CloseHandle(m_process.hThread);
    }
    ~Host()
    {
        if (m_started)
        {
            if (::WaitForSingleObject(m_process.hProcess, 0) != WAIT_OBJECT_0)
                ::TerminateProcess(m_process.hProcess, 1);
            ::CloseHandle(m_process.hProcess);
        }
        ::DeleteFileW(m_record.c_str());
    }
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    DWORD ProcessId() const { return m_started ? m_process.dwProcessId : 0; }

    /// The host's lines once it ended (within 60 s).
    Lines Finish()
    {
        EXPECT_TRUE(m_started);
        if (!m_started || ::WaitForSingleObject(m_process.hProcess, 60000) != WAIT_OBJECT_0)
        {
            ADD_FAILURE() << "the host did not end";
            return {};
        }
        Lines lines;
        std::ifstream in(std::string(m_record.begin(), m_record.end()));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

private:
    std::wstring m_record;
    PROCESS_INFORMATION m_process{};
    bool m_started = false;
};

inline Lines RunHost(const std::vector<std::wstring>& steps, const std::wstring& exe = L"offer_host.exe")
{
    Host host(steps, exe);
    return host.Finish();
}

/// Waits (pumping) up to 15 s for a flag file that a host's "signal" step writes.
inline bool WaitForFlag(const std::wstring& file)
{
    return trayprobe::PumpUntil([&] { return ::GetFileAttributesW(file.c_str()) != INVALID_FILE_ATTRIBUTES; }, 15000);
}

} // namespace offerhost
