#include "framework/DllStartup.h"
#include "framework/ModuleFileName.h"
#include "framework/ModuleState.h"
#include "framework/Object.h"
#include "framework/String.h"
#include "framework/Sync.h"
#include "framework/SystemLibrary.h"
#include "framework/WinApp.h"

#include "support/OfferDialogDriver.h"
#include "support/TestRegistry.h"

#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

std::wstring ExeBaseName()
{
    std::wstring path = ReadModuleFileName(nullptr);
    path.erase(0, path.find_last_of(L"\\/") + 1);
    return path.substr(0, path.rfind(L'.'));
}

// A member text for comparison; null reads as "(null)".
std::wstring Text(const wchar_t* text)
{
    return text != nullptr ? std::wstring(text) : std::wstring(L"(null)");
}

std::wstring ExeDirectory()
{
    std::wstring path = ReadModuleFileName(nullptr);
    path.resize(path.find_last_of(L"\\/") + 1);
    return path;
}

// Runs each function on its own thread; false when they do not all end within the timeout.
bool RunThreads(const std::vector<std::function<void()>>& bodies, DWORD timeoutMs = 10000)
{
    std::vector<HANDLE> done;
    std::vector<std::thread> threads;
    for (const auto& body : bodies)
    {
        HANDLE event = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
        done.push_back(event);
        threads.emplace_back([body, event] {
            body();
            ::SetEvent(event);
        });
    }
    const bool finished =
        ::WaitForMultipleObjects(static_cast<DWORD>(done.size()), done.data(), TRUE, timeoutMs) == WAIT_OBJECT_0;
    for (auto& thread : threads)
    {
        // A stuck thread is left behind so the test can report instead of hanging.
        if (finished)
            thread.join();
        else
            thread.detach();
    }
    for (HANDLE event : done)
        ::CloseHandle(event);
    return finished;
}

} // namespace

// ---- CString ----

TEST(String, ConstructorsTakeNullAndOddCounts)
{
    EXPECT_TRUE(CString(static_cast<const wchar_t*>(nullptr)).IsEmpty());
    EXPECT_TRUE(CString(static_cast<const char*>(nullptr)).IsEmpty());
    EXPECT_TRUE(CString(L"abc", -1).IsEmpty());
    EXPECT_TRUE(CString(L'x', 0).IsEmpty());
    EXPECT_EQ(CString(L'x', 3), L"xxx");
    EXPECT_EQ(CString(L"abcdef", 2), L"ab");
    EXPECT_EQ(CString(std::wstring_view(L"a\0b", 3)).GetLength(), 3);
    // The runner's en_US locale makes the ANSI code page 1252.
    EXPECT_EQ(CString("caf\xE9"), L"caf\u00E9");
    const CString empty;
    EXPECT_STREQ(static_cast<const wchar_t*>(empty), L"");
}

TEST(String, FormatTakesWideStringsAndAnyLength)
{
    CString text;
    ASSERT_TRUE(text.Format(L"%s/%d/%c/%S/%05.1f", L"wide", -42, L'x', "narrow", 2.5));
    EXPECT_EQ(text, L"wide/-42/x/narrow/002.5");

    const std::wstring longArgument(5000, L'q');
    ASSERT_TRUE(text.Format(L"[%s]", longArgument.c_str()));
    EXPECT_EQ(text.GetLength(), 5002);
    EXPECT_EQ(text, (L"[" + longArgument + L"]").c_str());

    // The text itself as an argument: formatting must not read what it is overwriting.
    text = L"ab";
    ASSERT_TRUE(text.Format(L"%s%s%s", text.GetString(), text.GetString(), text.GetString()));
    EXPECT_EQ(text, L"ababab");

    ASSERT_TRUE(text.AppendFormat(L"-%u-%s", 7u, text.GetString()));
    EXPECT_EQ(text, L"ababab-7-ababab");

    EXPECT_FALSE(text.Format(nullptr));
    EXPECT_EQ(text, L"ababab-7-ababab");
}

TEST(String, LoadStringFromTheResourceModule)
{
    AfxSetResourceHandle(::GetModuleHandleW(nullptr));
    CString text(L"unchanged");
    EXPECT_FALSE(text.LoadString(999));
    EXPECT_EQ(text, L"unchanged");

    ASSERT_TRUE(text.LoadString(101));
    EXPECT_EQ(text, L"Short text");

    std::wstring expected;
    for (int i = 0; i < 20; ++i)
    {
        const std::wstring number = std::to_wstring(i);
        expected += L"Line " + std::wstring(3 - number.size(), L'0') + number + L" of a long resource text. ";
    }
    ASSERT_TRUE(text.LoadString(102));
    EXPECT_EQ(text.GetStdString(), expected);
    AfxSetResourceHandle(nullptr);
}

TEST(String, BufferAccessKeepsAndSetsTheLength)
{
    CString path;
    const DWORD written = ::GetModuleFileNameW(nullptr, path.GetBuffer(MAX_PATH), MAX_PATH);
    path.ReleaseBuffer();
    EXPECT_EQ(path.GetLength(), static_cast<int>(written));
    EXPECT_EQ(path, ReadModuleFileName(nullptr).c_str());

    CString text(L"abcdef");
    wchar_t* buffer = text.GetBuffer(2); // shorter than the text: the text stays whole
    EXPECT_EQ(std::wstring(buffer), L"abcdef");
    buffer[1] = L'\0';
    text.ReleaseBuffer();
    EXPECT_EQ(text, L"a");

    text = L"xy";
    buffer = text.GetBuffer(8);
    std::wcscpy(buffer, L"12345678");
    text.ReleaseBuffer(3);
    EXPECT_EQ(text, L"123");
    text.GetBuffer(0);
    text.ReleaseBuffer(100); // beyond the buffer: clamped
    EXPECT_EQ(text, L"123");

    buffer = text.GetBufferSetLength(5);
    EXPECT_EQ(text.GetLength(), 5);
    std::wmemcpy(buffer, L"vwxyz", 5);
    text.ReleaseBuffer();
    EXPECT_EQ(text, L"vwxyz");
}

TEST(String, PiecesClampOutOfRangeArguments)
{
    const CString text(L"hello");
    const struct {
        int first;
        int count;
        const wchar_t* mid;
    } mids[] = {
        {1, 3, L"ell"}, {-2, 3, L"hel"}, {3, 100, L"lo"},       {5, 1, L""},
        {10, 1, L""},   {2, -1, L""},    {1, INT_MAX, L"ello"},
    };
    for (const auto& c : mids)
        EXPECT_EQ(text.Mid(c.first, c.count), c.mid) << "Mid(" << c.first << ", " << c.count << ")";
    EXPECT_EQ(text.Mid(-1), L"hello");
    EXPECT_EQ(text.Mid(4), L"o");
    EXPECT_EQ(text.Mid(9), L"");

    const struct {
        int count;
        const wchar_t* left;
        const wchar_t* right;
    } ends[] = {{0, L"", L""}, {-3, L"", L""}, {2, L"he", L"lo"}, {5, L"hello", L"hello"}, {50, L"hello", L"hello"}};
    for (const auto& c : ends)
    {
        EXPECT_EQ(text.Left(c.count), c.left) << "Left(" << c.count << ")";
        EXPECT_EQ(text.Right(c.count), c.right) << "Right(" << c.count << ")";
    }
    EXPECT_EQ(text.GetAt(5), L'\0');
    EXPECT_EQ(text[-1], L'\0');
    EXPECT_EQ(text[4], L'o');
}

TEST(String, FindFromAnIndex)
{
    const CString text(L"abcabc");
    const struct {
        const wchar_t* sought;
        int start;
        int expected;
    } cases[] = {
        {L"bc", 0, 1}, {L"bc", 2, 4}, {L"bc", 5, -1},   {L"bc", -1, -1},     {L"bc", 7, -1},
        {L"", 6, 6},   {L"", 7, -1},  {nullptr, 0, -1}, {L"abcabcd", 0, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text.Find(c.sought, c.start), c.expected)
            << "Find(\"" << (c.sought ? c.sought : L"(null)") << "\", " << c.start << ")";
    EXPECT_EQ(text.Find(L'c'), 2);
    EXPECT_EQ(text.Find(L'c', 3), 5);
    EXPECT_EQ(text.Find(L'c', 6), -1);
    EXPECT_EQ(text.Find(L'c', -1), -1);
    EXPECT_EQ(text.ReverseFind(L'a'), 3);
    EXPECT_EQ(text.ReverseFind(L'z'), -1);
}

TEST(String, EditingOperations)
{
    CString text(L"a-b-c");
    EXPECT_EQ(text.Replace(L"-", L"--"), 2); // the replacement contains the sought text
    EXPECT_EQ(text, L"a--b--c");
    EXPECT_EQ(text.Replace(L"--", nullptr), 2);
    EXPECT_EQ(text, L"abc");
    EXPECT_EQ(text.Replace(L"", L"x"), 0);
    EXPECT_EQ(text.Replace(L'b', L'B'), 1);
    EXPECT_EQ(text, L"aBc");

    text = L"Help File Name";
    EXPECT_EQ(text.Remove(L' '), 2);
    EXPECT_EQ(text, L"HelpFileName");

    text = L"ace";
    EXPECT_EQ(text.Insert(1, L'b'), 4);
    EXPECT_EQ(text.Insert(99, L"!"), 5);
    EXPECT_EQ(text.Insert(-5, text.GetString()), 10); // inserting itself
    EXPECT_EQ(text, L"abce!abce!");
    EXPECT_EQ(text.Delete(4, 100), 4);
    EXPECT_EQ(text.Delete(-1, 1), 3);
    EXPECT_EQ(text.Delete(9), 3);
    EXPECT_EQ(text, L"bce");

    text = L" \t x y \r\n";
    EXPECT_EQ(text.Trim(), L"x y");
    text = L"  x ";
    EXPECT_EQ(text.TrimLeft(), L"x ");
    EXPECT_EQ(text.TrimRight(), L"x");

    // The system's case rules, not ASCII only.
    text = L"\u00E4bc";
    EXPECT_EQ(text.MakeUpper(), L"\u00C4BC");
    EXPECT_EQ(text.MakeLower(), L"\u00E4bc");

    EXPECT_EQ(CString(L"123abc").SpanIncluding(L"0123456789"), L"123");
    EXPECT_EQ(CString(L"key=value").SpanExcluding(L"=;"), L"key");
    EXPECT_EQ(CString(L"key").SpanExcluding(L"="), L"key");
}

TEST(String, ComparisonsAndConcatenation)
{
    const CString lower(L"abc");
    EXPECT_GT(lower.Compare(L"ABC"), 0);
    EXPECT_EQ(lower.CompareNoCase(L"ABC"), 0);
    EXPECT_LT(lower.CompareNoCase(L"ABD"), 0);
    EXPECT_GT(lower.CompareNoCase(L"AB"), 0);
    EXPECT_EQ(CString().Compare(nullptr), 0);
    EXPECT_TRUE(lower == L"abc");
    EXPECT_TRUE(L"abc" == lower);
    EXPECT_TRUE(lower != L"abd");
    EXPECT_TRUE(lower < CString(L"abd"));
    EXPECT_TRUE(L"abb" < lower);
    // Embedded nulls count: the texts differ although their C strings agree.
    EXPECT_FALSE(CString(std::wstring_view(L"a\0b", 3)) == CString(L"a"));

    CString joined = lower + L'-' + CString(L"def") + L"!";
    joined += nullptr;
    joined += joined;
    EXPECT_EQ(joined, L"abc-def!abc-def!");
    EXPECT_EQ(L">" + lower, L">abc");
}

TEST(String, SysStringsKeepEveryCharacter)
{
    const CString text(std::wstring_view(L"a\0b", 3));
    BSTR bstr = text.AllocSysString();
    ASSERT_NE(bstr, nullptr);
    EXPECT_EQ(::SysStringLen(bstr), 3u);
    EXPECT_EQ(std::wmemcmp(bstr, L"a\0b", 3), 0);

    EXPECT_EQ(CString(L"replaced").SetSysString(&bstr), bstr);
    EXPECT_STREQ(bstr, L"replaced");
    EXPECT_EQ(::SysStringLen(bstr), 8u);
    ::SysFreeString(bstr);

    BSTR empty = CString().AllocSysString();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(::SysStringLen(empty), 0u);
    ::SysFreeString(empty);
    EXPECT_EQ(CString(L"x").SetSysString(nullptr), nullptr);
}

// ---- Run-time classes ----

namespace {

class CCreatable : public CCmdTarget {
    DECLARE_DYNCREATE(CCreatable)
};

IMPLEMENT_DYNCREATE(CCreatable, CCmdTarget)

} // namespace

TEST(Object, KindOfFollowsTheBaseChain)
{
    CWinApp app(L"Kinds");
    const CCmdTarget target;
    const struct {
        const CObject* object;
        const CRuntimeClass* runtimeClass;
        BOOL expected;
    } cases[] = {
        {&app, RUNTIME_CLASS(CObject), TRUE},
        {&app, RUNTIME_CLASS(CCmdTarget), TRUE},
        {&app, RUNTIME_CLASS(CWinThread), TRUE},
        {&app, RUNTIME_CLASS(CWinApp), TRUE},
        {&target, RUNTIME_CLASS(CWinApp), FALSE},
        {&target, RUNTIME_CLASS(CCreatable), FALSE},
        {&app, nullptr, FALSE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.object->IsKindOf(c.runtimeClass), c.expected)
            << c.object->GetRuntimeClass()->m_lpszClassName << " kind of "
            << (c.runtimeClass ? c.runtimeClass->m_lpszClassName : "(null)");

    EXPECT_STREQ(app.GetRuntimeClass()->m_lpszClassName, "CWinApp");
    EXPECT_EQ(app.GetRuntimeClass()->m_nObjectSize, static_cast<int>(sizeof(CWinApp)));
    EXPECT_EQ(app.GetRuntimeClass()->m_wSchema, 0xFFFFu);
    EXPECT_FALSE(RUNTIME_CLASS(CCmdTarget)->IsDerivedFrom(RUNTIME_CLASS(CWinThread)));
}

TEST(Object, OnlyCreatableClassesCreateObjects)
{
    EXPECT_EQ(RUNTIME_CLASS(CCmdTarget)->CreateObject(), nullptr);
    const std::unique_ptr<CObject> made(RUNTIME_CLASS(CCreatable)->CreateObject());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetRuntimeClass(), RUNTIME_CLASS(CCreatable));
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CCmdTarget)));
}

// ---- Locks ----

TEST(Sync, SingleLockExcludesOtherThreads)
{
    CCriticalSection section;
    long counter = 0;
    constexpr int kRounds = 20000;
    auto body = [&] {
        for (int i = 0; i < kRounds; ++i)
        {
            CSingleLock lock(&section, TRUE);
            // Read, yield now and then, write: without the lock increments get lost.
            const long seen = counter;
            if (i % 256 == 0)
                ::Sleep(0);
            counter = seen + 1;
        }
    };
    ASSERT_TRUE(RunThreads({body, body})) << "a lock was not released";
    EXPECT_EQ(counter, 2L * kRounds);
}

TEST(Sync, SingleLockStatesAndRelease)
{
    CCriticalSection section;
    std::atomic<bool> otherGotIt{false};
    auto other = [&] {
        CSingleLock lock(&section, TRUE);
        otherGotIt = lock.IsLocked() != FALSE;
    };
    {
        CSingleLock lock(&section);
        EXPECT_FALSE(lock.IsLocked());
        EXPECT_TRUE(lock.Lock());
        EXPECT_TRUE(lock.Lock()); // already held: not taken twice
        EXPECT_TRUE(lock.Unlock());
        EXPECT_FALSE(lock.IsLocked());
        ASSERT_TRUE(RunThreads({other})) << "Unlock did not release the section";
        EXPECT_TRUE(otherGotIt);
        EXPECT_TRUE(lock.Lock());
    }
    otherGotIt = false;
    ASSERT_TRUE(RunThreads({other})) << "the destructor did not release the section";
    EXPECT_TRUE(otherGotIt);

    CSingleLock none(nullptr, TRUE);
    EXPECT_FALSE(none.IsLocked());
    EXPECT_FALSE(none.Lock());
}

// ---- Module file name ----

TEST(ModuleFileName, AnyFirstBufferGivesTheWholePath)
{
    wchar_t reference[4096] = {};
    const DWORD length = ::GetModuleFileNameW(nullptr, reference, 4096);
    ASSERT_GT(length, 0u);
    ASSERT_LT(length, 4096u);
    // Too short, one short of the terminator, exactly fitting and roomy first buffers.
    for (const DWORD first : {DWORD{1}, DWORD{4}, length - 1, length, length + 1, DWORD{1040}})
        EXPECT_EQ(ReadModuleFileName(nullptr, first), reference) << "first buffer " << first;
    EXPECT_EQ(ReadModuleFileName(reinterpret_cast<HMODULE>(static_cast<INT_PTR>(0x10))), L"") << "no such module";
}

// ---- Application object and start-up ----

namespace {

class CCountingApp : public CWinApp {
public:
    explicit CCountingApp(BOOL initResult) : CWinApp(nullptr), m_initResult(initResult) {}
    BOOL InitInstance() override
    {
        ++inits;
        return m_initResult;
    }
    int ExitInstance() override
    {
        ++exits;
        return CWinApp::ExitInstance();
    }
    int DoMessageBox(const wchar_t* prompt, UINT type, UINT helpId) override
    {
        lastPrompt = prompt;
        lastType = type;
        lastHelpId = helpId;
        return 42;
    }
    int inits = 0;
    int exits = 0;
    std::wstring lastPrompt;
    UINT lastType = 0;
    UINT lastHelpId = 0;

private:
    BOOL m_initResult;
};

} // namespace

TEST(SystemLibrary, LoadsFromTheSystemDirectoryOnly)
{
    wchar_t directory[MAX_PATH] = {};
    const UINT length = ::GetSystemDirectoryW(directory, MAX_PATH);
    ASSERT_GT(length, 0u);
    const std::wstring systemDirectory = std::wstring(directory, length) + L'\\';
    const std::wstring beside = ExeBaseName() + L".exe";
    ASSERT_NE(UniqueLibrary(::LoadLibraryW(beside.c_str())), nullptr)
        << "a bare name finds the file beside the program";

    const struct {
        const wchar_t* name;
        bool loads;
    } cases[] = {{L"kernel32.dll", true},
                 {L"RICHED20.DLL", true},
                 {beside.c_str(), false},
                 {L"no-such-library.dll", false},
                 {L"", false},
                 {nullptr, false}};
    for (const auto& c : cases)
    {
        const UniqueLibrary library = LoadSystemLibrary(c.name);
        const std::wstring name = Text(c.name);
        EXPECT_EQ(library != nullptr, c.loads) << name;
        if (library != nullptr)
        {
            const std::wstring path = ReadModuleFileName(library.get());
            EXPECT_EQ(::CompareStringOrdinal(path.c_str(), static_cast<int>(systemDirectory.size()),
                                             systemDirectory.c_str(), -1, TRUE),
                      CSTR_EQUAL)
                << name << ": " << std::string(path.begin(), path.end());
        }
    }
}

TEST(WinApp, ConstructionMakesTheCurrentApplication)
{
    ASSERT_EQ(AfxGetApp(), nullptr);
    {
        CWinApp app(L"Sample");
        EXPECT_EQ(AfxGetApp(), &app);
        EXPECT_STREQ(app.m_pszAppName, L"Sample");
        EXPECT_EQ(app.m_pszExeName, nullptr);
        EXPECT_TRUE(app.InitInstance());
        EXPECT_EQ(app.ExitInstance(), 0);
    }
    EXPECT_EQ(AfxGetApp(), nullptr);
}

TEST(WinApp, StartUpNamesTheApplicationAfterTheModule)
{
    const HINSTANCE module = ::GetModuleHandleW(nullptr);
    const std::wstring base = ExeBaseName();
    {
        CWinApp app(nullptr);
        EXPECT_EQ(app.m_pszAppName, nullptr);
        ASSERT_TRUE(AfxWinInit(module));
        EXPECT_EQ(AfxGetInstanceHandle(), module);
        EXPECT_EQ(AfxGetResourceHandle(), module);
        EXPECT_EQ(app.m_hInstance, module);
        EXPECT_EQ(Text(app.m_pszAppName), base);
        EXPECT_EQ(Text(app.m_pszExeName), base);
        EXPECT_EQ(Text(app.m_pszHelpFilePath), ExeDirectory() + base + L".hlp");
        EXPECT_EQ(app.m_pszProfileName, nullptr);
    }
    {
        CWinApp app(L"Given Name");
        app.SetRegistryKey(L"Quorl");
        ASSERT_TRUE(AfxWinInit(module));
        EXPECT_STREQ(app.m_pszAppName, L"Given Name");
        EXPECT_EQ(Text(app.m_pszExeName), base);
        EXPECT_STREQ(app.m_pszProfileName, L"Given Name");
    }
    AfxWinInit(nullptr);
}

TEST(WinApp, OwnedTextsCanBeReplacedByThemselves)
{
    CWinApp app(L"Original");
    app.SetAppName(app.m_pszAppName);
    EXPECT_STREQ(app.m_pszAppName, L"Original");
    app.SetAppName(app.m_pszAppName + 1);
    EXPECT_STREQ(app.m_pszAppName, L"riginal");
    app.SetHelpFilePath(L"C:\\help\\Original_DEU.chm");
    EXPECT_STREQ(app.m_pszHelpFilePath, L"C:\\help\\Original_DEU.chm");
    app.SetHelpFilePath(nullptr);
    EXPECT_EQ(app.m_pszHelpFilePath, nullptr);
}

TEST(WinApp, RegistryKeyHoldsTheProfile)
{
    const wchar_t* const path = L"Software\\BrenthaxFrameworkTest";
    testreg::DeleteTree(HKEY_CURRENT_USER, path);
    CWinApp app(L"Profile App");
    EXPECT_FALSE(app.GetAppRegistryKey());
    app.SetRegistryKey(L"BrenthaxFrameworkTest");
    EXPECT_STREQ(app.m_pszRegistryKey, L"BrenthaxFrameworkTest");
    EXPECT_STREQ(app.m_pszProfileName, L"Profile App");
    {
        const framework::CRegKey key = app.GetAppRegistryKey();
        ASSERT_TRUE(key);
    }
    HKEY opened = nullptr;
    EXPECT_EQ(::RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\BrenthaxFrameworkTest\\Profile App", 0, KEY_READ, &opened),
              ERROR_SUCCESS);
    const framework::CRegKey owner(opened);
    testreg::DeleteTree(HKEY_CURRENT_USER, path);
}

TEST(DllStartup, ExitInstanceRunsOncePerStart)
{
    const HINSTANCE module = ::GetModuleHandleW(nullptr);
    for (const BOOL initResult : {TRUE, FALSE})
    {
        CCountingApp app(initResult);
        EXPECT_EQ(FrameworkDllMain(module, DLL_PROCESS_ATTACH, nullptr), initResult);
        EXPECT_EQ(Text(app.m_pszAppName), ExeBaseName());
        EXPECT_TRUE(FrameworkDllMain(module, DLL_THREAD_ATTACH, nullptr));
        EXPECT_TRUE(FrameworkDllMain(module, DLL_THREAD_DETACH, nullptr));
        EXPECT_EQ(app.exits, 0);
        EXPECT_TRUE(FrameworkDllMain(module, DLL_PROCESS_DETACH, nullptr));
        EXPECT_TRUE(FrameworkDllMain(module, DLL_PROCESS_DETACH, nullptr));
        EXPECT_EQ(app.inits, 1) << "InitInstance result " << initResult;
        EXPECT_EQ(app.exits, 1) << "InitInstance result " << initResult;
    }
    {
        CCountingApp app(TRUE);
        EXPECT_TRUE(FrameworkDllMain(module, DLL_PROCESS_DETACH, nullptr));
        EXPECT_EQ(app.exits, 0) << "detach without attach";
    }
    EXPECT_TRUE(FrameworkDllMain(module, DLL_PROCESS_ATTACH, nullptr)) << "no application";
    EXPECT_TRUE(FrameworkDllMain(module, DLL_PROCESS_DETACH, nullptr));
    AfxWinInit(nullptr);
}

TEST(WinApp, FrameworkMessageBoxGoesThroughTheApplication)
{
    CCountingApp app(TRUE);
    EXPECT_EQ(AfxMessageBox(L"Question?", MB_YESNO, 17), 42);
    EXPECT_EQ(app.lastPrompt, L"Question?");
    EXPECT_EQ(app.lastType, static_cast<UINT>(MB_YESNO));
    EXPECT_EQ(app.lastHelpId, 17u);
}

TEST(WinApp, DoMessageBoxShowsTheApplicationName)
{
    CWinApp app(L"Caption Test App");
    const DWORD thread = ::GetCurrentThreadId();
    std::wstring caption;
    std::wstring text;
    // Reads the caption and text of the thread's message box, then cancels it.
    std::thread closer([&] {
        for (int attempt = 0; attempt < 200 && caption.empty(); ++attempt)
        {
            ::Sleep(50);
            if (const HWND box = offerui::FindDialog(thread))
            {
                wchar_t buffer[256] = {};
                ::GetWindowTextW(box, buffer, 256);
                caption = buffer;
                ::GetDlgItemTextW(box, 0xFFFF, buffer, 256);
                text = buffer;
                ::PostMessageW(box, WM_COMMAND, IDCANCEL, 0);
            }
        }
    });
    const int answer = app.DoMessageBox(L"Shall we?", MB_OKCANCEL, 0);
    closer.join();
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_EQ(caption, L"Caption Test App");
    EXPECT_EQ(text, L"Shall we?");
}
