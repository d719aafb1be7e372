#include "language/ModuleVersionWin.h"

#include "resources/resource.h"

#include <gtest/gtest.h>

#include <string>

namespace {
std::wstring SystemFile(const wchar_t* name)
{
    wchar_t directory[MAX_PATH] = {};
    const UINT length = ::GetSystemDirectoryW(directory, MAX_PATH);
    EXPECT_GT(length, 0u);
    return std::wstring(directory, length) + L"\\" + name;
}

std::wstring OwnPath()
{
    wchar_t path[MAX_PATH] = {};
    const DWORD length = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    EXPECT_GT(length, 0u);
    return std::wstring(path, length);
}

ModuleVersion Next(ModuleVersion version)
{
    ++version.extra;
    return version;
}
} // namespace

TEST(LanguageWin, ReadModuleVersionOfFilesWithAndWithoutAResource)
{
    EXPECT_EQ(ReadModuleVersion(OwnPath().c_str()), ModuleVersion());
    EXPECT_EQ(ReadModuleVersion(nullptr), ModuleVersion());
    EXPECT_EQ(ReadModuleVersion(L"C:\\no\\such\\file.dll"), ModuleVersion());
    EXPECT_EQ(GetModuleVersion(nullptr), ModuleVersion());

    const std::wstring kernel32 = SystemFile(L"kernel32.dll");
    const ModuleVersion version = ReadModuleVersion(kernel32.c_str());
    EXPECT_NE(version.major, 0);
    EXPECT_EQ(version.extra, 0);
    EXPECT_EQ(GetModuleVersion(::GetModuleHandleW(L"kernel32.dll")), version);

    // The module's own file, beside the tests, carries the version of its resource script.
    const std::wstring own = OwnPath();
    const std::wstring module = own.substr(0, own.find_last_of(L'\\') + 1) + L"Brenthax2.dll";
    EXPECT_EQ(ReadModuleVersion(module.c_str()), ModuleVersion(BRENTHAX_VERSION_MAJOR, BRENTHAX_VERSION_MINOR,
                                                               BRENTHAX_VERSION_BUILD, BRENTHAX_VERSION_REVISION));
}

TEST(LanguageWin, LoadLibraryOnlyWithinTheVersionRange)
{
    const std::wstring path = SystemFile(L"kernel32.dll");
    const ModuleVersion version = ReadModuleVersion(path.c_str());
    ASSERT_NE(version, ModuleVersion());
    const ModuleVersion above = Next(version);
    const ModuleVersion zero;

    DWORD error = 0xDEAD;
    UniqueLibrary exact = LoadLibraryIfVersionInRange(path.c_str(), &version, &version, &error);
    EXPECT_NE(exact.get(), nullptr);
    EXPECT_EQ(error, 0u);

    const struct {
        const ModuleVersion* minimum;
        const ModuleVersion* maximum;
        bool loads;
    } cases[] = {
        {&version, &version, true}, {&zero, &above, true},   {nullptr, nullptr, true}, {&above, nullptr, false},
        {&above, &above, false},    {nullptr, &zero, false}, {&zero, &zero, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        error = 0xDEAD;
        const UniqueLibrary library =
            LoadLibraryIfVersionInRange(path.c_str(), cases[i].minimum, cases[i].maximum, &error);
        EXPECT_EQ(library != nullptr, cases[i].loads) << "case " << i;
        EXPECT_EQ(error, cases[i].loads ? 0u : static_cast<DWORD>(ERROR_REVISION_MISMATCH)) << "case " << i;
    }

    // A file without a version resource reads as 0.0.0.0.0.
    const ModuleVersion one(0, 0, 0, 1);
    EXPECT_EQ(LoadLibraryIfVersionInRange(OwnPath().c_str(), &one, nullptr, nullptr), nullptr);
    EXPECT_NE(LoadLibraryIfVersionInRange(OwnPath().c_str(), &zero, &zero, nullptr), nullptr);

    // In range but not loadable: the loader's own error, never 0.
    error = 0;
    EXPECT_EQ(LoadLibraryIfVersionInRange(L"C:\\no\\such\\file.dll", &zero, &zero, &error), nullptr);
    EXPECT_NE(error, 0u);
}
