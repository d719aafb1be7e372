#include "tray_offer/TrayOfferSupport.h"

#include "presentation/TrayIconThread.h"
#include "resources/resource.h"
#include "support/LaunchRecords.h"
#include "support/OfferDialogDriver.h"
#include "support/TrayProbe.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>

namespace {

constexpr UINT kCallback = COfferSystemTray::kCallbackMessage;
constexpr UINT kIconId = COfferSystemTray::kIconId;

// The icon changes the tray thread sends, counted for the animation.
std::mutex g_iconLock;
int g_iconChanges = 0;

BOOL WINAPI CountingShell(DWORD message, PNOTIFYICONDATAW data)
{
    if (message == NIM_MODIFY && data->uFlags == NIF_ICON)
    {
        std::lock_guard<std::mutex> lock(g_iconLock);
        ++g_iconChanges;
    }
    return ::Shell_NotifyIconW(message, data);
}

BOOL CALLBACK CountDialog(HWND window, LPARAM count)
{
    wchar_t name[16] = {};
    ::GetClassNameW(window, name, 16);
    if (std::wstring(name) == L"#32770" && ::IsWindowVisible(window))
        ++*reinterpret_cast<int*>(count);
    return TRUE;
}

int VisibleDialogs(DWORD threadId)
{
    int count = 0;
    ::EnumThreadWindows(threadId, CountDialog, reinterpret_cast<LPARAM>(&count));
    return count;
}

int IconChanges()
{
    std::lock_guard<std::mutex> lock(g_iconLock);
    return g_iconChanges;
}

class TrayOffer : public trayoffer::OfferThreadFixture {
protected:
    void SetUp() override
    {
        trayoffer::OfferThreadFixture::SetUp();
        SetTrayShellCall(CountingShell);
    }
    void TearDown() override
    {
        if (m_thread != nullptr)
        {
            EXPECT_TRUE(CTrayIconThread::Stop(std::move(m_thread)));
        }
        SetTrayShellCall(nullptr);
        trayoffer::OfferThreadFixture::TearDown();
    }

    /// Starts the offer and waits for its icon.
    void StartOffer(LONG offerId = 21, DWORD duration = 3600)
    {
        m_thread = trayoffer::Start<CTrayIconThread>(RUNTIME_CLASS(CTrayIconThread), [&](CTrayIconThread& t) {
            t.m_nOfferId = offerId;
            t.m_nDuration = duration;
        });
        ASSERT_NE(m_thread, nullptr);
        ASSERT_TRUE(trayprobe::PumpUntil([&] {
            m_window = m_thread->m_wndTray.m_hWnd;
            return m_window != nullptr && trayprobe::Registered(m_window, kIconId);
        }));
    }
    bool IconRegistered() const { return trayprobe::Registered(m_window, kIconId); }
    HWND WaitForDialog(DWORD ms = 10000) const
    {
        HWND dialog = nullptr;
        trayprobe::PumpUntil([&] { return (dialog = offerui::FindDialog(m_thread->m_nThreadID)) != nullptr; }, ms);
        return dialog;
    }
    /// Clicks the icon as the shell reports it.
    void ClickIcon(LPARAM how = WM_LBUTTONDOWN) const { ::PostMessageW(m_window, kCallback, kIconId, how); }
    /// Ends the test's hold of the thread once it has ended by itself.
    void ExpectEndedByItself()
    {
        ASSERT_TRUE(trayoffer::Ended(*m_thread));
        EXPECT_FALSE(IconRegistered());
        m_thread.reset();
    }

    std::unique_ptr<CTrayIconThread> m_thread;
    HWND m_window = nullptr;
};

TEST_F(TrayOffer, IconAnimatesAndShowsTheTranslatedBalloon)
{
    for (const char* language : {"ENG", "DEU"})
    {
        SCOPED_TRACE(language);
        ASSERT_TRUE(SetModuleLanguage(LanguageFromCode(language)));
        const int before = IconChanges();
        StartOffer();
        EXPECT_TRUE(trayprobe::WaitForBalloon(std::string(language) == "ENG" ? L"Click now and save."
                                                                             : L"Jetzt klicken und sparen."));
        EXPECT_TRUE(trayprobe::PumpUntil([&] { return IconChanges() >= before + 2; }, 3000)) << "no animation";
        ASSERT_TRUE(CTrayIconThread::Stop(std::move(m_thread)));
        EXPECT_FALSE(IconRegistered());
    }
}

TEST_F(TrayOffer, ClickOpensOneDialogOwnedByTheTrayWindowAndCloseKeepsTheIcon)
{
    StartOffer(22);
    ClickIcon(WM_RBUTTONUP);
    trayprobe::Pump(500);
    EXPECT_EQ(offerui::FindDialog(m_thread->m_nThreadID), nullptr) << "a right click opened the offer";

    ClickIcon();
    ClickIcon(NIN_BALLOONUSERCLICK);
    HWND dialog = WaitForDialog();
    ASSERT_NE(dialog, nullptr);
    const offerui::DialogView view = offerui::Read(dialog);
    EXPECT_EQ(view.owner, m_window);
    EXPECT_EQ(view.caption, L"Upgrade Now and Save!"); // offer 22's dialog
    trayprobe::Pump(500);
    EXPECT_EQ(VisibleDialogs(m_thread->m_nThreadID), 1);

    offerui::Click(dialog, offerui::kClose);
    ASSERT_TRUE(trayprobe::PumpUntil([&] { return !::IsWindow(dialog); }));
    trayprobe::Pump(300);
    EXPECT_TRUE(IconRegistered());
    EXPECT_NE(::WaitForSingleObject(m_thread->m_hThread, 0), WAIT_OBJECT_0);
    // The icon answers again after its dialog closed.
    ClickIcon();
    dialog = WaitForDialog();
    ASSERT_NE(dialog, nullptr);
    offerui::Click(dialog, offerui::kClose);
}

TEST_F(TrayOffer, NeverShowAgainOrBuyNowEndsTheOffer)
{
    launch::Stub upgrade{L"VexoUpgrade.exe"};
    for (const bool buy : {false, true})
    {
        SCOPED_TRACE(buy ? "Buy Now" : "never show again");
        testreg::DeleteTree(HKEY_CURRENT_USER, testreg::kQuorlKeyPath);
        StartOffer();
        ClickIcon();
        HWND dialog = WaitForDialog();
        ASSERT_NE(dialog, nullptr);
        if (buy)
        {
            offerui::Click(dialog, offerui::kBuy);
        }
        else
        {
            offerui::ClickAndWait(dialog, offerui::kCheckBox);
            offerui::Click(dialog, offerui::kClose);
        }
        ExpectEndedByItself();
        if (buy)
        {
            const auto started = upgrade.Wait();
            ASSERT_TRUE(started.has_value());
            EXPECT_NE(started->commandLine.find(L"SendData O102"), std::wstring::npos) << started->commandLine;
        }
    }
}

TEST_F(TrayOffer, DisplayTimeEndsTheOfferOnlyWhileNoDialogIsOpen)
{
    StartOffer(21, 60);
    ClickIcon();
    HWND dialog = WaitForDialog();
    ASSERT_NE(dialog, nullptr);
    ::PostMessageW(m_window, WM_TIMER, COfferSystemTray::kDurationTimerId, 0);
    trayprobe::Pump(500);
    EXPECT_TRUE(::IsWindow(dialog));
    EXPECT_TRUE(IconRegistered());
    offerui::Click(dialog, offerui::kClose);
    ASSERT_TRUE(trayprobe::PumpUntil([&] { return !::IsWindow(dialog); }));
    ::PostMessageW(m_window, WM_TIMER, COfferSystemTray::kDurationTimerId, 0);
    ExpectEndedByItself();
}

TEST_F(TrayOffer, ShortDisplayTimeEndsTheOfferByItsTimer)
{
    StartOffer(21, 1);
    ExpectEndedByItself();
}

TEST_F(TrayOffer, PolicyStopValueEndsTheOfferAtAPollEvenWithTheDialogOpen)
{
    struct Case {
        const char* name;
        bool provider;
        int value; // -1: no value
        bool ends;
    };
    const Case cases[] = {
        {"stop value 2", true, 2, true},
        {"no value: the default 2", true, -1, true},
        {"another value", true, 1, false},
        {"no provider", false, -1, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        testpolicy::RemoveTestProvider();
        if (c.provider)
            testpolicy::UseTestProvider();
        if (c.value >= 0)
            testpolicy::Answer(L"Value95", static_cast<DWORD>(c.value));
        StartOffer();
        ClickIcon();
        HWND dialog = WaitForDialog();
        ASSERT_NE(dialog, nullptr);
        ::PostMessageW(m_window, WM_TIMER, COfferSystemTray::kPolicyTimerId, 0);
        if (c.ends)
        {
            ExpectEndedByItself();
            EXPECT_FALSE(::IsWindow(dialog));
        }
        else
        {
            trayprobe::Pump(800);
            EXPECT_TRUE(IconRegistered());
            EXPECT_TRUE(::IsWindow(dialog));
            ASSERT_TRUE(CTrayIconThread::Stop(std::move(m_thread)));
        }
    }
}

TEST_F(TrayOffer, StopWithTheDialogOpenRemovesDialogAndIconAndReturnsOnceTheThreadEnded)
{
    StartOffer();
    ClickIcon();
    HWND dialog = WaitForDialog();
    ASSERT_NE(dialog, nullptr);
    HANDLE handle = nullptr;
    ASSERT_TRUE(::DuplicateHandle(::GetCurrentProcess(), m_thread->m_hThread, ::GetCurrentProcess(), &handle,
                                  SYNCHRONIZE, FALSE, 0));
    EXPECT_TRUE(CTrayIconThread::Stop(std::move(m_thread)));
    EXPECT_EQ(::WaitForSingleObject(handle, 0), WAIT_OBJECT_0);
    ::CloseHandle(handle);
    EXPECT_FALSE(::IsWindow(dialog));
    EXPECT_FALSE(::IsWindow(m_window));
    EXPECT_FALSE(IconRegistered());
}

} // namespace
