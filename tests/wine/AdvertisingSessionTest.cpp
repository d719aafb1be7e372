// Advertising sessions as a host meets them: the module registered with regsvr32, sessions made
// through COM, events posted through the exports of the SDK header, the session's dialog read and
// closed like a user would.

#include "support/LoadedModule.h"
#include "support/OfferDialogDriver.h"
#include "support/TestRegistry.h"
#include "support/UserKeyFixture.h"

#include "brenthax.h"
#include "brenthax_events.h"

#include <gtest/gtest.h>

#include <oleauto.h>
#include <tlhelp32.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;
using Session = ComRef<IAdvertisingSession2>;

const wchar_t kNeverShowKey[] = L"SOFTWARE\\Quorl\\Shared\\NeverShowMeAgain";
constexpr long kFeature = 6;
constexpr UINT kNotify = WM_APP + 5;
constexpr UINT kOtherNotify = WM_APP + 6;
const wchar_t kBodyAfterList[] = L" and many more features of the complete suite";

void MakeSession(Session& session)
{
    ASSERT_HRESULT_SUCCEEDED(::CoCreateInstance(CLSID_AdvertisingSession, nullptr, CLSCTX_INPROC_SERVER,
                                                IID_IAdvertisingSession2, session.put_void()));
}

BSTR Name()
{
    return ::SysAllocString(L"Vexo Writer");
}

bool Has(IAdvertisingSession2* session, ULONG id)
{
    BOOL has = FALSE;
    EXPECT_HRESULT_SUCCEEDED(session->HasEvent(id, &has));
    return has != FALSE;
}

std::vector<ULONG> EventIds(IAdvertisingSession2* session)
{
    std::vector<ULONG> ids(64);
    long count = static_cast<long>(ids.size());
    EXPECT_EQ(session->GetEventIds(ids.data(), &count), S_OK);
    ids.resize(static_cast<std::size_t>(count));
    return ids;
}

long DialogCount(IAdvertisingSession2* session)
{
    long count = -1;
    EXPECT_HRESULT_SUCCEEDED(session->GetDialogCount(&count));
    return count;
}

/// The notifications waiting for the window with the message id, as (wParam, lParam).
std::vector<std::pair<WPARAM, LPARAM>> TakeNotifications(HWND window, UINT message)
{
    std::vector<std::pair<WPARAM, LPARAM>> taken;
    MSG msg;
    while (::PeekMessageW(&msg, window, message, message, PM_REMOVE))
        taken.emplace_back(msg.wParam, msg.lParam);
    return taken;
}

/// The body's list of missing features: the text between "For " and the words after the list.
std::wstring FeatureList(const std::wstring& body)
{
    const std::size_t end = body.find(kBodyAfterList);
    if (body.rfind(L"For ", 0) != 0 || end == std::wstring::npos)
        return L"(unexpected body: " + body + L")";
    return body.substr(4, end - 4);
}

std::size_t ThreadCount()
{
    const HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    std::size_t count = 0;
    THREADENTRY32 entry = {};
    entry.dwSize = sizeof entry;
    for (BOOL more = ::Thread32First(snapshot, &entry); more; more = ::Thread32Next(snapshot, &entry))
        count += entry.th32OwnerProcessID == ::GetCurrentProcessId() ? 1 : 0;
    ::CloseHandle(snapshot);
    return count;
}

HRESULT CanUnloadNow()
{
    using Fn = HRESULT(STDAPICALLTYPE*)();
    const auto fn = reinterpret_cast<Fn>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"Brenthax2.dll"), "DllCanUnloadNow")));
    return fn != nullptr ? fn() : E_UNEXPECTED;
}

/// Closes the dialog as the user would, with its Close button.
void CloseDialog(HWND dialog)
{
    offerui::Click(dialog, offerui::kClose);
}

class AdvertisingSession : public testreg::UserKeyFixture {
protected:
    void SetUp() override
    {
        UserKeyFixture::SetUp();
        ASSERT_HRESULT_SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    }
    void TearDown() override
    {
        ::CoUninitialize();
        UserKeyFixture::TearDown();
    }
};

TEST_F(AdvertisingSession, EventsWithoutASessionAreDropped)
{
    PostAdvertisingEvent(kFeature, 501, -1, -1, -1, -1, "Lost");
    Session session;
    MakeSession(session);
    EXPECT_FALSE(Has(session.get(), 501));
    EXPECT_TRUE(EventIds(session.get()).empty());
    offerui::Driver driver(CloseDialog, std::chrono::seconds(1));
    EXPECT_EQ(session->Process(0), S_FALSE);
    EXPECT_FALSE(driver.Finish().shown);
}

TEST_F(AdvertisingSession, FreshSessionAnswersItsDefaultsAndChecksOutPointers)
{
    Session session;
    MakeSession(session);
    long value = -1;
    EXPECT_EQ(session->GetDelay(&value), S_OK);
    EXPECT_EQ(value, 400);
    EXPECT_EQ(session->SetDelay(0), S_OK);
    EXPECT_EQ(session->GetDelay(&value), S_OK);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(DialogCount(session.get()), 0);
    EXPECT_EQ(session->GetDialogCount(nullptr), E_POINTER);
    EXPECT_EQ(session->GetDelay(nullptr), E_POINTER);
    EXPECT_EQ(session->GetSessionCount(nullptr), E_POINTER);
    EXPECT_EQ(session->IsActive(nullptr), E_POINTER);
    EXPECT_EQ(session->HasEvent(1, nullptr), E_POINTER);
    ComRef<IAdvertisingSession> first;
    EXPECT_EQ(session->QueryInterface(IID_IAdvertisingSession, first.put_void()), S_OK);
    ComRef<IUnknown> inner;
    EXPECT_EQ(::CoCreateInstance(CLSID_AdvertisingSession, session.get(), CLSCTX_INPROC_SERVER, IID_IUnknown,
                                 inner.put_void()),
              CLASS_E_NOAGGREGATION);
}

TEST_F(AdvertisingSession, TheSessionMadeOrActivatedLastReceivesTheEvents)
{
    Session a;
    MakeSession(a);
    long before = 0;
    ASSERT_HRESULT_SUCCEEDED(a->GetSessionCount(&before));
    Session b;
    MakeSession(b);
    long count = 0;
    EXPECT_EQ(b->GetSessionCount(&count), S_OK);
    EXPECT_EQ(count, before + 1);

    const struct {
        const char* step;
        ULONG id;
        bool toA;
    } steps[] = {{"B made last", 11, false}, {"A activated", 12, true}, {"A activated again", 13, true}};
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.step);
        if (step.toA)
        {
            EXPECT_EQ(a->Activate(), S_OK);
        }
        BOOL aActive = FALSE;
        BOOL bActive = FALSE;
        EXPECT_EQ(a->IsActive(&aActive), S_OK);
        EXPECT_EQ(b->IsActive(&bActive), S_OK);
        EXPECT_EQ(aActive != FALSE, step.toA);
        EXPECT_EQ(bActive != FALSE, !step.toA);
        PostAdvertisingEvent(kFeature, step.id, 1, 2, 3, 4, "Item");
        EXPECT_EQ(Has(a.get(), step.id), step.toA);
        EXPECT_EQ(Has(b.get(), step.id), !step.toA);
    }
    a.reset();
    EXPECT_EQ(b->GetSessionCount(&count), S_OK);
    EXPECT_EQ(count, before);
    PostAdvertisingEventParam4(kFeature, 14, 4, "Item");
    EXPECT_TRUE(Has(b.get(), 14));
    BOOL active = FALSE;
    EXPECT_EQ(b->IsActive(&active), S_OK);
    EXPECT_TRUE(active);
}

TEST_F(AdvertisingSession, FilterKeepsKnownKindsUnsuppressedItemsAndEachPairOnce)
{
    ASSERT_TRUE(testreg::SetString(HKEY_CURRENT_USER, kNeverShowKey, L"AT_6", L"#Thesaurus__#W\u00F6rterbuch__"));
    offerui::HostWindow host;
    Session session;
    MakeSession(session);
    const BSTR name = Name();
    EXPECT_EQ(session->StartEx(host.get(), name, static_cast<AdvertisingSessionFlags>(0x80), kNotify), S_OK);
    ::SysFreeString(name);

    const struct {
        long type;
        ULONG id;
        const char* name; // in the thread's ANSI code page (1252)
        bool kept;
    } events[] = {
        {kFeature, 0x10001, "Spell Check", true},
        {kFeature, 0x10001, "Spell Check", false}, // the same pair again
        {kFeature, 0x10002, "Spell Check", true},  // same name, another item
        {kFeature, 3, "Thesaurus", false},         // suppressed
        {kFeature, 4, "thesaurus", true},          // tokens match case
        {kFeature, 5, "W\xF6rterbuch", false},     // suppressed, written in code page 1252
        {kFeature, 6, "Thesaurus Pro", true},
        {7, 7, "Other kind", false},
        {0, 8, "No kind", false},
        {-6, 9, "Negative kind", false},
    };
    std::vector<std::pair<WPARAM, LPARAM>> expected;
    for (const auto& e : events)
    {
        PostAdvertisingEventParams1To3(e.type, e.id, 1, 2, 3, e.name);
        if (e.kept)
            expected.emplace_back(1, static_cast<LPARAM>((e.type & 0xFFFF) | ((e.id & 0xFFFF) << 16)));
    }
    EXPECT_EQ(TakeNotifications(host.get(), kNotify), expected);
    EXPECT_EQ(EventIds(session.get()), (std::vector<ULONG>{4, 6, 0x10001, 0x10002}));
    for (const auto& e : events)
    {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(Has(session.get(), e.id), e.id == 0x10001 || e.id == 0x10002 || e.id == 4 || e.id == 6);
    }

    // After Clear the same pair is accepted (and notified) again; Reset clears as well.
    EXPECT_EQ(session->Clear(0), S_OK);
    EXPECT_FALSE(Has(session.get(), 0x10001));
    PostAdvertisingEvent(kFeature, 0x10001, -1, "Spell Check");
    EXPECT_EQ(TakeNotifications(host.get(), kNotify).size(), 1u);
    EXPECT_TRUE(Has(session.get(), 0x10001));
    EXPECT_EQ(session->Reset(), S_OK);
    EXPECT_TRUE(EventIds(session.get()).empty());
}

TEST_F(AdvertisingSession, StartExWithNotifyAndAsynchronousKeepsTheOldMessage)
{
    offerui::HostWindow host;
    Session session;
    MakeSession(session);
    const BSTR name = Name();
    EXPECT_EQ(session->StartEx(host.get(), name, static_cast<AdvertisingSessionFlags>(0x80), kNotify), S_OK);
    EXPECT_EQ(session->StartEx(host.get(), name, static_cast<AdvertisingSessionFlags>(0x82), kOtherNotify), S_FALSE);
    ::SysFreeString(name);
    ASSERT_EQ(session->SetDelay(60000), S_OK);
    PostAdvertisingEvent(kFeature, 0x0203, -1, "Fonts");
    EXPECT_EQ(TakeNotifications(host.get(), kNotify), (std::vector<std::pair<WPARAM, LPARAM>>{{1, 0x02030006}}));
    EXPECT_TRUE(TakeNotifications(host.get(), kOtherNotify).empty());
    // The flags were stored all the same: processing runs on a worker.
    offerui::Driver driver(CloseDialog, std::chrono::seconds(15), 0);
    EXPECT_EQ(session->Process(0), S_OK);
    const offerui::DialogView view = driver.Finish();
    EXPECT_TRUE(view.shown);
    EXPECT_NE(view.thread, ::GetCurrentThreadId());
    EXPECT_EQ(DialogCount(session.get()), 1);
}

TEST_F(AdvertisingSession, StartExStartsAfreshWhateverItsFlags)
{
    const struct {
        long flags;
        HRESULT hr;
    } cases[] = {{0x01, S_OK}, {0x80, S_OK}, {0x82, S_FALSE}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.flags);
        Session session;
        MakeSession(session);
        PostAdvertisingEvent(kFeature, 21, -1, "Shown before");
        offerui::Driver driver(CloseDialog);
        ASSERT_EQ(session->Process(0), S_OK);
        ASSERT_TRUE(driver.Finish().shown);
        PostAdvertisingEvent(kFeature, 22, -1, "Waiting");
        ASSERT_EQ(DialogCount(session.get()), 1);

        EXPECT_EQ(session->StartEx(nullptr, nullptr, static_cast<AdvertisingSessionFlags>(c.flags), kNotify), c.hr);
        EXPECT_TRUE(EventIds(session.get()).empty());
        EXPECT_EQ(DialogCount(session.get()), 0);
        // The checks below post and process: they need a synchronous session.
        if ((c.flags & 0x02) != 0)
            continue;
        offerui::Driver none(CloseDialog, std::chrono::seconds(1));
        EXPECT_EQ(session->Process(0), S_FALSE) << "the waiting event went with the rest";
        EXPECT_FALSE(none.Finish().shown);
        // The accepted pairs went too: the item shown before is accepted again.
        PostAdvertisingEvent(kFeature, 21, -1, "Shown before");
        EXPECT_TRUE(Has(session.get(), 21));
        EXPECT_EQ(session->Clear(0), S_OK);
    }
}

TEST_F(AdvertisingSession, EventIdsNeedRoomForEveryIdAndComeAscending)
{
    Session session;
    MakeSession(session);
    for (ULONG id : {30u, 10u, 20u})
        PostAdvertisingEvent(kFeature, id, -1, -1, -1, -1, "Item");
    const struct {
        long room;
        HRESULT hr;
        long count;
        std::vector<ULONG> ids;
    } cases[] = {
        {2, E_INVALIDARG, 3, {0, 0, 0, 0}},
        {0, E_INVALIDARG, 3, {0, 0, 0, 0}},
        {3, S_OK, 3, {10, 20, 30, 0}},
        {4, S_OK, 3, {10, 20, 30, 0}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.room);
        std::vector<ULONG> ids(4, 0);
        long count = c.room;
        EXPECT_EQ(session->GetEventIds(ids.data(), &count), c.hr);
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(ids, c.ids);
    }
    long count = 3;
    ULONG one = 0;
    EXPECT_EQ(session->GetEventIds(nullptr, &count), E_INVALIDARG);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(session->GetEventIds(&one, nullptr), E_INVALIDARG);
}

TEST_F(AdvertisingSession, SynchronousProcessShowsOneDialogListingEveryItemInPostingOrder)
{
    offerui::HostWindow host;
    Session session;
    MakeSession(session);
    const BSTR name = Name();
    EXPECT_EQ(session->StartEx(host.get(), name, AdvertisingSessionSynchronous, 0), S_OK);
    ::SysFreeString(name);
    // The poster's text is gone before the dialog reads it: the event keeps its own copy.
    std::string first = "Zeta Charts";
    PostAdvertisingEvent(kFeature, 9, -1, first.c_str());
    first.assign(first.size(), 'X');
    PostAdvertisingEvent(kFeature, 2, -1, -1, -1, -1, "W\xF6rterbuch");
    PostAdvertisingEvent(kFeature, 5, -1, -1, -1, -1, nullptr);
    PostAdvertisingEvent(kFeature, 7, -1, -1, -1, -1, std::string(400, 'L').c_str());

    // While the dialog is up another thread posts and asks: the session holds no lock meanwhile.
    IAdvertisingSession2* const raw = session.get();
    BOOL stillKnown = FALSE;
    offerui::Driver driver([&](HWND dialog) {
        PostAdvertisingEvent(7, 99, -1, "Dropped kind");
        raw->HasEvent(9, &stillKnown);
        CloseDialog(dialog);
    });
    EXPECT_EQ(session->Process(0), S_OK);
    const offerui::DialogView view = driver.Finish();
    ASSERT_TRUE(view.shown);
    EXPECT_TRUE(stillKnown);
    EXPECT_EQ(view.thread, ::GetCurrentThreadId());
    EXPECT_EQ(view.owner, host.get());
    EXPECT_FALSE(view.ownerEnabled);
    EXPECT_EQ(FeatureList(view.body), L"Zeta Charts, W\u00F6rterbuch, , " + std::wstring(260, L'L'));
    EXPECT_EQ(DialogCount(session.get()), 1);
    EXPECT_TRUE(::IsWindowEnabled(host.get()));

    // Nothing left: no dialog, S_FALSE; the ids stay until Clear.
    offerui::Driver none(CloseDialog, std::chrono::seconds(1));
    EXPECT_EQ(session->Process(0), S_FALSE);
    EXPECT_FALSE(none.Finish().shown);
    EXPECT_EQ(EventIds(session.get()), (std::vector<ULONG>{2, 5, 7, 9}));
    EXPECT_EQ(session->Clear(0), S_OK);
    EXPECT_EQ(DialogCount(session.get()), 0);
}

TEST_F(AdvertisingSession, StartProcessesAtOnceAndKeepsTheQueue)
{
    Session session;
    MakeSession(session);
    PostAdvertisingEvent(kFeature, 1, -1, "Before Start");
    offerui::Driver driver(CloseDialog);
    const BSTR name = Name();
    EXPECT_EQ(session->Start(nullptr, name, nullptr, 0), S_OK);
    ::SysFreeString(name);
    const offerui::DialogView view = driver.Finish();
    ASSERT_TRUE(view.shown);
    EXPECT_EQ(view.owner, nullptr);
    EXPECT_EQ(FeatureList(view.body), L"Before Start");
    EXPECT_EQ(DialogCount(session.get()), 1);
    EXPECT_TRUE(Has(session.get(), 1));
}

/// What the driver saw while the host thread waited inside an asynchronous call.
struct WhileWaiting {
    bool hostAnswered = false;
    std::wstring typed;
};

TEST_F(AdvertisingSession, AsynchronousStartShowsTheDialogOnAWorkerWhileTheHostKeepsPumping)
{
    offerui::HostWindow host;
    const HWND edit =
        ::CreateWindowExW(0, L"EDIT", L"", WS_CHILD, 0, 0, 100, 20, host.get(), nullptr, nullptr, nullptr);
    ASSERT_NE(edit, nullptr);
    Session session;
    MakeSession(session);
    ASSERT_EQ(session->SetDelay(0), S_OK);
    const BSTR name = Name();
    ASSERT_EQ(session->StartEx(host.get(), name, AdvertisingSessionSynchronous, 0), S_OK);
    PostAdvertisingEvent(kFeature, 40, -1, "Mail Merge");
    PostAdvertisingEvent(kFeature, 41, -1, "Labels");

    const DWORD hostThread = ::GetCurrentThreadId();
    WhileWaiting seen;
    auto press = [edit](WORD key) {
        const LPARAM scan = static_cast<LPARAM>(::MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16;
        ::PostMessageW(edit, WM_KEYDOWN, key, scan | 1);
        ::PostMessageW(edit, WM_KEYUP, key, scan | 0xC0000001);
    };
    auto typed = [edit](const std::wstring& text) {
        for (auto until = Clock::now() + std::chrono::seconds(5); Clock::now() < until; ::Sleep(10))
            if (offerui::TextOf(edit) == text)
                return true;
        return false;
    };
    offerui::Driver driver(
        [&](HWND dialog) {
            DWORD_PTR answer = 0;
            seen.hostAnswered = ::SendMessageTimeoutW(host.get(), WM_NULL, 0, 0, SMTO_NORMAL, 3000, &answer) != 0;
            press('A');
            typed(L"a");
            // A quit message that the wait takes must reach the host's own loop afterwards; the key
            // after it shows that the wait has taken it.
            ::PostThreadMessageW(hostThread, WM_QUIT, 7, 0);
            press('B');
            typed(L"ab");
            seen.typed = offerui::TextOf(edit);
            CloseDialog(dialog);
        },
        std::chrono::seconds(15), 0);
    EXPECT_EQ(session->Start(host.get(), name, nullptr, 1), S_OK);
    ::SysFreeString(name);
    const offerui::DialogView view = driver.Finish();
    ASSERT_TRUE(view.shown);
    EXPECT_NE(view.thread, hostThread);
    EXPECT_EQ(view.owner, host.get());
    EXPECT_EQ(FeatureList(view.body), L"Mail Merge, Labels");
    EXPECT_TRUE(seen.hostAnswered);
    EXPECT_EQ(seen.typed, L"ab");
    // Start returned only once the worker was done with its dialog.
    EXPECT_EQ(DialogCount(session.get()), 1);
    MSG quit = {};
    EXPECT_TRUE(::PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(quit.wParam, 7u);
}

TEST_F(AdvertisingSession, ProcessCutsALongDelayShortWhetherTheWorkerWaitsYetOrNot)
{
    for (const bool workerWaiting : {false, true})
    {
        SCOPED_TRACE(workerWaiting ? "worker already started" : "worker just made");
        Session session;
        MakeSession(session);
        ASSERT_EQ(session->SetDelay(60000), S_OK);
        ASSERT_EQ(session->StartEx(nullptr, nullptr, AdvertisingSessionAsynchronous, 0), S_OK);
        const std::size_t threads = ThreadCount();
        PostAdvertisingEvent(kFeature, 60, -1, "Charts");
        if (workerWaiting)
        {
            for (auto until = Clock::now() + std::chrono::seconds(5); ThreadCount() == threads && Clock::now() < until;)
                ::Sleep(5);
            // The new thread is the worker: give it a moment to reach its wait.
            ::Sleep(50);
        }
        const auto start = Clock::now();
        offerui::Driver driver(CloseDialog, std::chrono::seconds(15), 0);
        EXPECT_EQ(session->Process(0), S_OK);
        EXPECT_TRUE(driver.Finish().shown);
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(20));
        EXPECT_EQ(DialogCount(session.get()), 1);
    }
}

TEST_F(AdvertisingSession, WithoutDelayAWorkerShowsItsDialogWithoutProcess)
{
    Session session;
    MakeSession(session);
    ASSERT_EQ(session->SetDelay(0), S_OK);
    ASSERT_EQ(session->StartEx(nullptr, nullptr, AdvertisingSessionAsynchronous, 0), S_OK);
    offerui::Driver driver(CloseDialog, std::chrono::seconds(15), 0);
    PostAdvertisingEvent(kFeature, 70, -1, "Tables");
    for (auto until = Clock::now() + std::chrono::seconds(15); DialogCount(session.get()) == 0 && Clock::now() < until;)
        ::Sleep(10);
    const offerui::DialogView view = driver.Finish();
    ASSERT_TRUE(view.shown);
    EXPECT_EQ(FeatureList(view.body), L"Tables");
    // Nothing is pending now; Process only waits for the worker to finish.
    EXPECT_EQ(session->Process(0), S_OK);
    EXPECT_EQ(DialogCount(session.get()), 1);
}

TEST_F(AdvertisingSession, SwitchingToSynchronousWhileTheWorkersDialogIsUpDoesNotHangProcess)
{
    Session session;
    MakeSession(session);
    ASSERT_EQ(session->SetDelay(0), S_OK);
    ASSERT_EQ(session->StartEx(nullptr, nullptr, AdvertisingSessionAsynchronous, 0), S_OK);
    PostAdvertisingEvent(kFeature, 80, -1, "Macros");
    IAdvertisingSession2* const raw = session.get();
    HRESULT switched = E_FAIL;
    // The host changes its mind while the dialog is up; the worker still has to say it is done.
    offerui::Driver driver(
        [&](HWND dialog) {
            switched = raw->StartEx(nullptr, nullptr, AdvertisingSessionSynchronous, 0);
            CloseDialog(dialog);
        },
        std::chrono::seconds(15), 0);
    const auto start = Clock::now();
    EXPECT_EQ(session->Process(0), S_OK);
    EXPECT_TRUE(driver.Finish().shown);
    EXPECT_EQ(switched, S_OK);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(20));
    // Synchronous now, and nothing queued.
    EXPECT_EQ(session->Process(0), S_FALSE);
}

TEST_F(AdvertisingSession, ManyThreadsPostingAndMakingSessionsLeaveNothingBehind)
{
    std::atomic<bool> done{false};
    // Dialogs of the sessions' workers, should any come up, are closed at once.
    std::thread closer([&] {
        while (!done)
        {
            if (const HWND dialog = offerui::FindDialog(0))
                ::PostMessageW(dialog, WM_CLOSE, 0, 0);
            ::Sleep(20);
        }
    });
    std::vector<std::thread> threads;
    for (int t = 0; t < 16; ++t)
    {
        threads.emplace_back([t] {
            if (t % 4 == 0)
            {
                for (int i = 0; i < 400; ++i)
                    PostAdvertisingEvent(i % 3 == 0 ? 7 : kFeature, static_cast<ULONG>(t * 1000 + i), -1, "Stress");
                return;
            }
            ComApartment apartment;
            // One thread's sessions run workers, one after the other: the module's dialogs are
            // not made to come up on several threads at once here.
            const bool asynchronous = t == 1;
            for (int i = 0; i < 25; ++i)
            {
                Session session;
                if (FAILED(::CoCreateInstance(CLSID_AdvertisingSession, nullptr, CLSCTX_INPROC_SERVER,
                                              IID_IAdvertisingSession2, session.put_void())))
                    continue;
                if (i % 3 == 0)
                    session->Activate();
                session->StartEx(nullptr, nullptr,
                                 asynchronous ? AdvertisingSessionAsynchronous : AdvertisingSessionSynchronous, 0);
                PostAdvertisingEvent(kFeature, static_cast<ULONG>(t * 1000 + i), -1, "Stress");
                long count = 0;
                session->GetSessionCount(&count);
                BOOL active = FALSE;
                session->IsActive(&active);
                session->Clear(0);
                if (asynchronous)
                    session->Process(0);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    // Workers still waiting out their delay end on their own; then the module may unload.
    HRESULT canUnload = S_FALSE;
    for (auto until = Clock::now() + std::chrono::seconds(20); Clock::now() < until; ::Sleep(20))
    {
        if ((canUnload = CanUnloadNow()) == S_OK)
            break;
    }
    done = true;
    closer.join();
    EXPECT_EQ(canUnload, S_OK);
    Session last;
    MakeSession(last);
    long count = 0;
    EXPECT_EQ(last->GetSessionCount(&count), S_OK);
    EXPECT_EQ(count, 1);
}
} // namespace
