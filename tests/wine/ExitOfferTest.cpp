#include "tray_offer/TrayOfferSupport.h"

#include "framework/MessageWait.h"
#include "presentation/AppExitDisplayThread.h"
#include "support/OfferDialogDriver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using ExitOffer = trayoffer::OfferThreadFixture;

// What the user sees while the host waits for the exit offer, from a thread of the test's own.
struct SeenWhileOpen {
    bool shown = false;
    HWND owner = nullptr;
    bool hostEnabled = true;
    bool hostAnswered = false;
};

SeenWhileOpen RunExitOffer(LONG offerId, HWND host)
{
    SeenWhileOpen seen;
    auto thread =
        trayoffer::Start<CAppExitDisplayThread>(RUNTIME_CLASS(CAppExitDisplayThread), [&](CAppExitDisplayThread& t) {
            t.m_nOfferId = offerId;
            t.m_hHostWnd = host;
        });
    if (thread == nullptr)
        return seen;
    const DWORD threadId = thread->m_nThreadID;
    std::thread user([&] {
        HWND dialog = nullptr;
        for (int i = 0; i < 150 && (dialog = offerui::FindDialog(threadId)) == nullptr; ++i)
            ::Sleep(20);
        if (dialog == nullptr)
            return;
        seen.shown = true;
        seen.owner = ::GetWindow(dialog, GW_OWNER);
        seen.hostEnabled = host != nullptr && ::IsWindowEnabled(host);
        // The waiting host thread still answers what is sent to its windows.
        DWORD_PTR answer = 0;
        seen.hostAnswered = host == nullptr || ::SendMessageTimeoutW(host, WM_NULL, 0, 0, SMTO_NORMAL, 2000, &answer);
        offerui::Click(dialog, offerui::kClose);
    });
    EXPECT_TRUE(WaitPumpingMessages(thread->m_hThread, 20000));
    user.join();
    return seen;
}

TEST_F(ExitOffer, AVisibleHostWindowOwnsTheDialogAndIsDisabledOnlyWhileItIsOpen)
{
    offerui::HostWindow host;
    ::ShowWindow(host.get(), SW_SHOWNOACTIVATE);
    const SeenWhileOpen seen = RunExitOffer(1, host.get());
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.owner, host.get());
    EXPECT_FALSE(seen.hostEnabled);
    EXPECT_TRUE(seen.hostAnswered);
    EXPECT_TRUE(::IsWindowEnabled(host.get()));
}

TEST_F(ExitOffer, AHiddenOrDestroyedHostWindowGivesNoOwner)
{
    for (const bool destroyed : {false, true})
    {
        SCOPED_TRACE(destroyed ? "destroyed" : "hidden");
        auto host = std::make_unique<offerui::HostWindow>();
        const HWND handle = host->get();
        if (destroyed)
            host.reset();
        const SeenWhileOpen seen = RunExitOffer(1, handle);
        EXPECT_TRUE(seen.shown);
        EXPECT_EQ(seen.owner, nullptr);
    }
}

TEST_F(ExitOffer, AnUnknownOfferShowsNothing)
{
    const SeenWhileOpen seen = RunExitOffer(7, nullptr);
    EXPECT_FALSE(seen.shown);
}

} // namespace
