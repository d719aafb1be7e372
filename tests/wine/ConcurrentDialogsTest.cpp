// The module's dialogs on several threads at the same moment, as a host with many windows or many
// sessions meets them: every call returns, every dialog shows, and the process survives.

#include "support/LoadedModule.h"
#include "support/OfferDialogDriver.h"
#include "support/UserKeyFixture.h"

#include "brenthax.h"
#include "brenthax_events.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <set>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

constexpr int kThreads = 6;
constexpr long kFeature = 6;

/// Rounds to run: BRENTHAX_CONCURRENT_ROUNDS for a longer hunt, else the given default.
int Rounds(int fallback)
{
    const char* text = std::getenv("BRENTHAX_CONCURRENT_ROUNDS");
    const int asked = text != nullptr ? std::atoi(text) : 0;
    return asked > 0 ? asked : fallback;
}

BOOL CALLBACK CollectDialogProc(HWND window, LPARAM param)
{
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    wchar_t name[16] = {};
    ::GetClassNameW(window, name, static_cast<int>(std::size(name)));
    if (process == ::GetCurrentProcessId() && std::wstring(name) == L"#32770" && ::IsWindowVisible(window))
        reinterpret_cast<std::set<HWND>*>(param)->insert(window);
    return TRUE;
}

/// The process's visible dialogs.
std::set<HWND> VisibleDialogs()
{
    std::set<HWND> found;
    ::EnumWindows(CollectDialogProc, reinterpret_cast<LPARAM>(&found));
    return found;
}

/// Waits until count dialogs besides kept are up at once (the most seen is returned), then closes
/// every dialog but kept with its Close button until finished() says all callers are back.
int CloseWhenAllUp(int count, HWND kept, const std::function<bool()>& finished)
{
    const auto others = [kept] {
        std::set<HWND> dialogs = VisibleDialogs();
        dialogs.erase(kept);
        return dialogs;
    };
    std::size_t most = 0;
    for (const auto until = Clock::now() + std::chrono::seconds(20); Clock::now() < until && !finished();)
    {
        most = std::max(most, others().size());
        if (most >= static_cast<std::size_t>(count))
            break;
        ::Sleep(5);
    }
    for (const auto until = Clock::now() + std::chrono::seconds(20); Clock::now() < until && !finished();)
    {
        for (HWND dialog : others())
            offerui::Click(dialog, offerui::kClose);
        ::Sleep(20);
    }
    return static_cast<int>(most);
}

BOOL CALLBACK HasUpdateProc(HWND window, LPARAM param)
{
    if (::GetUpdateRect(window, nullptr, FALSE))
        *reinterpret_cast<bool*>(param) = true;
    return TRUE;
}

/// Waits until the dialog and all its controls have painted.
bool WaitPainted(HWND dialog)
{
    for (const auto until = Clock::now() + std::chrono::seconds(10); Clock::now() < until; ::Sleep(20))
    {
        bool pending = ::GetUpdateRect(dialog, nullptr, FALSE) != FALSE;
        ::EnumChildWindows(dialog, HasUpdateProc, reinterpret_cast<LPARAM>(&pending));
        if (!pending)
            return true;
    }
    return false;
}

class ConcurrentDialogs : public testreg::UserKeyFixture {
    // The sessions live in the test thread's apartment.
    ComApartment m_apartment;
};

/// Makes a session whose worker shows its dialog after the delay.
void MakeAsynchronousSession(ComRef<IAdvertisingSession2>& session, long delay)
{
    ASSERT_HRESULT_SUCCEEDED(::CoCreateInstance(CLSID_AdvertisingSession, nullptr, CLSCTX_INPROC_SERVER,
                                                IID_IAdvertisingSession2, session.put_void()));
    ASSERT_EQ(session->SetDelay(delay), S_OK);
    ASSERT_EQ(session->StartEx(nullptr, nullptr, AdvertisingSessionAsynchronous, 0), S_OK);
}

TEST_F(ConcurrentDialogs, SessionWorkersShowingTheirDialogsAtOnceAllFinish)
{
    // Wine 8's text shaping shares one cache per font across the process, filled on first use and
    // freed with its last user, without a lock: threads that make or free the cache of a font at the
    // same moment corrupt the heap, with no module code involved. So the fonts stay in use for the
    // whole test: a rich edit in its starting font, and one dialog of the same kind.
    ASSERT_NE(::LoadLibraryW(L"riched20.dll"), nullptr);
    const HWND edit =
        ::CreateWindowExW(0, L"RichEdit20W", L"Charts", WS_POPUP, 0, 0, 200, 50, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(edit, nullptr);
    ComRef<IAdvertisingSession2> warm;
    MakeAsynchronousSession(warm, 0);
    ASSERT_EQ(warm->Activate(), S_OK);
    PostAdvertisingEvent(kFeature, 1, -1, "Charts");
    HWND kept = nullptr;
    for (const auto until = Clock::now() + std::chrono::seconds(15); kept == nullptr && Clock::now() < until;
         ::Sleep(10))
        kept = offerui::FindDialog(0);
    ASSERT_NE(kept, nullptr);
    ASSERT_TRUE(WaitPainted(kept));

    const int rounds = Rounds(10);
    for (int round = 0; round < rounds; ++round)
    {
        SCOPED_TRACE(::testing::Message() << "round " << round);
        std::vector<ComRef<IAdvertisingSession2>> sessions(kThreads);
        for (auto& session : sessions)
            MakeAsynchronousSession(session, 300);
        // Each session in turn is the active one and gets one event: its worker waits out the same
        // delay as the others and all show their dialogs together.
        for (int t = 0; t < kThreads; ++t)
        {
            ASSERT_EQ(sessions[t]->Activate(), S_OK);
            PostAdvertisingEvent(kFeature, static_cast<ULONG>(100 * round + t + 10), -1, "Charts");
        }
        const auto shown = [&] {
            for (auto& session : sessions)
            {
                long count = 0;
                if (FAILED(session->GetDialogCount(&count)) || count == 0)
                    return false;
            }
            return true;
        };
        EXPECT_EQ(CloseWhenAllUp(kThreads, kept, shown), kThreads);
        for (int t = 0; t < kThreads; ++t)
        {
            EXPECT_EQ(sessions[t]->Process(0), S_OK) << "session " << t;
            long count = 0;
            EXPECT_EQ(sessions[t]->GetDialogCount(&count), S_OK);
            EXPECT_EQ(count, 1) << "session " << t;
        }
    }

    offerui::Click(kept, offerui::kClose);
    EXPECT_EQ(warm->Process(0), S_OK);
    long count = 0;
    EXPECT_EQ(warm->GetDialogCount(&count), S_OK);
    EXPECT_EQ(count, 1);
    ::DestroyWindow(edit);
}
} // namespace
