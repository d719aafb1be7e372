#pragma once

// Test support for what the module starts: the stub programs' records (stub_launch/StubLaunch.h)
// and shell associations of the test prefix, replaced for one test and put back afterwards.

#include "stub_launch/StubLaunch.h"
#include "support/TestRegistry.h"

#include <windows.h>
#include <shellapi.h>

#include <optional>
#include <string>
#include <vector>

namespace launch {
/// Full path of a file beside the running test.
inline std::wstring BesideTests(const std::wstring& fileName)
{
    wchar_t path[MAX_PATH * 2] = {};
    const DWORD length = ::GetModuleFileNameW(nullptr, path, static_cast<DWORD>(std::size(path)));
    std::wstring directory(path, length);
    return directory.substr(0, directory.find_last_of(L'\\') + 1) + fileName;
}

/// How a stub was started.
struct Launch {
    std::wstring show;
    std::wstring commandLine;
};

/// One stub program and its record.
class Stub {
public:
    explicit Stub(const wchar_t* fileName) : m_exe(BesideTests(fileName))
    {
        m_record = m_exe.substr(0, m_exe.find_last_of(L'.')) + kStubRecordExtension;
        Clear();
    }
    ~Stub() { Clear(); }
    Stub(const Stub&) = delete;
    Stub& operator=(const Stub&) = delete;

    const std::wstring& Path() const { return m_exe; }

    void Clear() const { ::DeleteFileW(m_record.c_str()); }

    /// Waits for the stub's record (and removes it); none when it did not run within the time.
    std::optional<Launch> Wait(DWORD milliseconds = 10000) const
    {
        for (DWORD waited = 0;; waited += 50)
        {
            if (auto launch = Read())
                return launch;
            if (waited >= milliseconds)
                return std::nullopt;
            ::Sleep(50);
        }
    }

private:
    std::optional<Launch> Read() const
    {
        const HANDLE file = ::CreateFileW(m_record.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return std::nullopt;
        std::wstring text(::GetFileSize(file, nullptr) / sizeof(wchar_t), L'\0');
        DWORD read = 0;
        ::ReadFile(file, text.data(), static_cast<DWORD>(text.size() * sizeof(wchar_t)), &read, nullptr);
        ::CloseHandle(file);
        Clear();
        const std::size_t lineEnd = text.find(L'\n');
        if (lineEnd == std::wstring::npos)
            return Launch{L"unreadable record", text};
        return Launch{text.substr(0, lineEnd), text.substr(lineEnd + 1)};
    }

    std::wstring m_exe;
    std::wstring m_record;
};

/// The arguments of a command line as a started program's CommandLineToArgvW sees them.
inline std::vector<std::wstring> Arguments(const std::wstring& commandLine)
{
    int count = 0;
    LPWSTR* arguments = ::CommandLineToArgvW(commandLine.c_str(), &count);
    std::vector<std::wstring> result;
    if (arguments == nullptr)
        return result;
    for (int i = 0; i < count; ++i)
        result.emplace_back(arguments[i]);
    ::LocalFree(arguments);
    return result;
}

/// The one argument a stub was started with (after its own path), or a note of what went wrong.
inline std::wstring ArgumentOf(const Stub& stub, DWORD milliseconds = 10000)
{
    const auto started = stub.Wait(milliseconds);
    if (!started)
        return L"(not started)";
    const std::vector<std::wstring> arguments = Arguments(started->commandLine);
    return arguments.size() == 2 ? arguments[1] : L"(arguments: " + started->commandLine + L")";
}

/// Keys under HKEY_CLASSES_ROOT that a test may replace: each is moved aside on construction
/// and put back as it was on destruction.
class ScopedClassKeys {
public:
    explicit ScopedClassKeys(std::vector<std::wstring> names) : m_names(std::move(names))
    {
        testreg::DeleteTree(HKEY_CURRENT_USER, kSavedPath);
        for (const auto& name : m_names)
        {
            framework::CRegKey existing;
            if (::RegOpenKeyExW(HKEY_CLASSES_ROOT, name.c_str(), 0, KEY_READ, existing.put()) != ERROR_SUCCESS)
                continue;
            framework::CRegKey saved;
            const std::wstring savedPath = SavedPath(name);
            if (::RegCreateKeyExW(HKEY_CURRENT_USER, savedPath.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                  saved.put(), nullptr) == ERROR_SUCCESS &&
                ::RegCopyTreeW(existing.get(), nullptr, saved.get()) == ERROR_SUCCESS)
                m_saved.push_back(name);
            existing.reset();
            testreg::DeleteTree(HKEY_CLASSES_ROOT, name.c_str());
        }
    }
    ~ScopedClassKeys()
    {
        for (const auto& name : m_names)
            testreg::DeleteTree(HKEY_CLASSES_ROOT, name.c_str());
        for (const auto& name : m_saved)
        {
            framework::CRegKey saved;
            framework::CRegKey restored;
            if (::RegOpenKeyExW(HKEY_CURRENT_USER, SavedPath(name).c_str(), 0, KEY_READ, saved.put()) ==
                    ERROR_SUCCESS &&
                ::RegCreateKeyExW(HKEY_CLASSES_ROOT, name.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                  restored.put(), nullptr) == ERROR_SUCCESS)
                ::RegCopyTreeW(saved.get(), nullptr, restored.get());
        }
        testreg::DeleteTree(HKEY_CURRENT_USER, kSavedPath);
    }
    ScopedClassKeys(const ScopedClassKeys&) = delete;
    ScopedClassKeys& operator=(const ScopedClassKeys&) = delete;

private:
    static constexpr const wchar_t* kSavedPath = L"Software\\BrenthaxTests\\SavedClasses";
    static std::wstring SavedPath(const std::wstring& name) { return std::wstring(kSavedPath) + L"\\" + name; }

    std::vector<std::wstring> m_names;
    std::vector<std::wstring> m_saved;
};

/// Sets the default value of HKEY_CLASSES_ROOT\path.
inline bool SetClassDefault(const std::wstring& path, const std::wstring& text)
{
    return testreg::SetString(HKEY_CLASSES_ROOT, path.c_str(), nullptr, text);
}

/// Lets program open the files of extension, through the file class className, with the file as
/// its one quoted argument.
inline bool AssociateWith(const std::wstring& extension, const std::wstring& className, const std::wstring& program)
{
    return SetClassDefault(extension, className) &&
           SetClassDefault(className + L"\\shell\\open\\command", L"\"" + program + L"\" \"%1\"");
}
} // namespace launch
