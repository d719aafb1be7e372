// The special-offer service as hosts meet it: each scenario is a fresh host process (the once
// flags are per process) that creates the registered module's object through COM and runs steps
// (tests/wine/offer_host); the clock rules are set through the stored times, not waited for.

#include "policy_provider/TestPolicyProvider.h"
#include "support/LaunchRecords.h"
#include "support/OfferHostProcess.h"
#include "support/TestPolicySetup.h"
#include "support/TestRegistry.h"
#include "support/UserKeyFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace {

const wchar_t kCounters[] = L"SOFTWARE\\Quorl\\Shared\\Brenthax";
const wchar_t kMachineShared[] = L"SOFTWARE\\Quorl\\Shared";
const wchar_t kNeverShowAgain[] = L"SOFTWARE\\Quorl\\Shared\\NeverShowMeAgain";
constexpr DWORD kDay = 86400;

using offerhost::Host;
using offerhost::Lines;
using offerhost::RunHost;

DWORD Now()
{
    FILETIME now{};
    ::GetSystemTimeAsFileTime(&now);
    // A FILETIME counts 100 ns ticks from 1601. Taking off the ticks up to 1970 and dividing by
    // ten million gives Unix seconds: 116444736010000000 becomes 1.
    const ULONGLONG ticks = (static_cast<ULONGLONG>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    return static_cast<DWORD>((ticks - 116'444'736'000'000'000ULL) / 10'000'000ULL);
}

// The default for a missing value is a number no test stores, so "never written" stays apart from
// a stored 0. A value of another type than REG_DWORD counts as missing too.
DWORD Counter(const wchar_t* name, DWORD missing = 0xDEADBEEF)
{
    DWORD value = 0;
    DWORD size = sizeof(value);
    return ::RegGetValueW(HKEY_CURRENT_USER, kCounters, name, RRF_RT_REG_DWORD, nullptr, &value, &size) == ERROR_SUCCESS
               ? value
               : missing;
}

// An ASSERT in a helper only leaves the helper: the test is marked failed but runs on.
void SetCounter(const wchar_t* name, DWORD value)
{
    ASSERT_TRUE(testreg::SetDword(HKEY_CURRENT_USER, kCounters, name, value));
}

// The host prints each HRESULT as eight hex digits; these are S_OK, S_FALSE and E_FAIL.
constexpr const char* kCreated = "created 00000000";
constexpr const char* kOk = "00000000";
constexpr const char* kFalse = "00000001";
constexpr const char* kFail = "80004005";

class SpecialOfferService : public testreg::UserKeyFixture {
protected:
    void SetUp() override
    {
        testreg::UserKeyFixture::SetUp();
        // This value lies under HKEY_LOCAL_MACHINE, where deleting the user's Quorl key does not
        // reach, so it is removed by hand before and after each test.
        testreg::DeleteValue(HKEY_LOCAL_MACHINE, kMachineShared, L"TrayIconTime");
        testpolicy::UseTestProvider();
        testpolicy::Answer(L"OffersAllowed", 1);
    }
    void TearDown() override
    {
        testpolicy::RemoveTestProvider();
        testreg::DeleteValue(HKEY_LOCAL_MACHINE, kMachineShared, L"TrayIconTime");
        testreg::UserKeyFixture::TearDown();
    }
    /// A policy that wants the tray offer, and a last one 31 days ago.
    void TrayOfferDue()
    {
        testpolicy::Answer(L"PrefersTrayOffer", 1);
        testpolicy::Answer(L"Value116", 1);
        // One day past the thirty-day wait. Tests that need another time overwrite this value
        // after the call.
        SetCounter(L"TrayTime", Now() - 31 * kDay);
    }
    /// A policy that wants the exit offer.
    void ExitOfferWanted()
    {
        testpolicy::Answer(L"PrefersTrayOffer", 0);
        testpolicy::Answer(L"ExitOfferAllowed", 1);
        testpolicy::Answer(L"Value116", 2);
    }
};

TEST_F(SpecialOfferService, StartWithoutEnableOrProviderAndTheFirstRun)
{
    TrayOfferDue();
    // Without a stored time the start has nothing to measure thirty days from: it returns S_FALSE
    // and stores the present time, and no offer is counted.
    testreg::DeleteValue(HKEY_CURRENT_USER, kCounters, L"TrayTime");
    const DWORD before = Now();
    // Enable 0 leaves the start pending; the first real start only records the time.
    EXPECT_EQ(RunHost({L"init:0:ENG:0", L"init:0:ENG:1", L"init2"}),
              (Lines{kCreated, "init 00000001", "init 00000001", "init2 00000000"}));
    const DWORD stored = Counter(L"TrayTime");
    // The stored second can only be bounded, since the host process takes its own reading
    // somewhere between the two taken here.
    EXPECT_GE(stored, before);
    EXPECT_LE(stored, Now());
    EXPECT_EQ(Counter(L"TrayStarts"), 0xDEADBEEFu);

    testpolicy::RemoveTestProvider();
    EXPECT_EQ(RunHost({L"init:0:ENG:1", L"exit"}),
              (Lines{kCreated, std::string("init ") + kFail, std::string("exit ") + kFail}));
}

TEST_F(SpecialOfferService, TrayOfferAfterThirtyDaysAlternatesItsOffers)
{
    // The offer shown tells itself by the never-show-again value its box writes.
    const struct {
        DWORD storedStarts;
        DWORD newStarts;
        // An odd new count goes with SoDlg4, an even one with SoDlg5. The count does not grow for
        // ever: a stored 1000 is followed by 1, not 1001.
        const wchar_t* neverShowValue;
    } cases[] = {{0, 1, L"SoDlg4"}, {1, 2, L"SoDlg5"}, {1000, 1, L"SoDlg4"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.storedStarts);
        // Each round writes a never-show-again value, which would refuse the offer in the next
        // round if it stayed.
        testreg::DeleteTree(HKEY_CURRENT_USER, testreg::kQuorlKeyPath);
        TrayOfferDue();
        SetCounter(L"TrayStarts", c.storedStarts);
        const DWORD before = Now();
        const Lines lines = RunHost({L"init:0:ENG:1", L"tray", L"click-tray", L"never-again", L"tray-gone", L"exit"});
        EXPECT_EQ(lines, (Lines{kCreated, "init 00000000", "tray 1", "tray-dialog Vexo Incredible Offer",
                                "tray-gone window 1 dialog 1 icon 1", "exit 00000001"}));
        EXPECT_EQ(Counter(L"TrayStarts"), c.newStarts);
        EXPECT_GE(Counter(L"TrayTime"), before);
        EXPECT_TRUE(testreg::TypeAndSize(HKEY_CURRENT_USER, kNeverShowAgain, c.neverShowValue).has_value());
    }
}

TEST_F(SpecialOfferService, ExitWithTheTrayDialogOpenClosesDialogAndIconFirst)
{
    TrayOfferDue();
    // Here "exit" comes before "tray-gone" and no step answers the dialog, so it is the exit
    // itself that has to take the window, the dialog and the icon away.
    EXPECT_EQ(RunHost({L"init:0:ENG:1", L"tray", L"click-tray", L"exit", L"tray-gone"}),
              (Lines{kCreated, "init 00000000", "tray 1", "tray-dialog Vexo Incredible Offer", "exit 00000001",
                     "tray-gone window 1 dialog 1 icon 1"}));
}

TEST_F(SpecialOfferService, NoTrayOfferWhenRefusedDisabledOrTooEarly)
{
    struct Case {
        const char* name;
        // The lambdas capture nothing and so convert to a plain function pointer. An ASSERT inside
        // one leaves just that lambda.
        void (*set)();
    };
    // Each case breaks one condition of an offer that is otherwise due. In the first, the refusal
    // of offer 22 is enough to stop the start, with no TrayStarts stored.
    const Case cases[] = {
        {"offer 22 never again",
         [] { ASSERT_TRUE(testreg::SetDword(HKEY_CURRENT_USER, kNeverShowAgain, L"SoDlg5", 1)); }},
        {"display time 0",
         [] { ASSERT_TRUE(testreg::SetDword(HKEY_LOCAL_MACHINE, kMachineShared, L"TrayIconTime", 0)); }},
        {"29 days", [] { SetCounter(L"TrayTime", Now() - 29 * kDay); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        testreg::DeleteTree(HKEY_CURRENT_USER, testreg::kQuorlKeyPath);
        // The display time of 0 from the second case would otherwise still refuse the third and
        // hide whether 29 days does so by itself.
        testreg::DeleteValue(HKEY_LOCAL_MACHINE, kMachineShared, L"TrayIconTime");
        TrayOfferDue();
        // Runs after TrayOfferDue so that it wins: the last case replaces the 31 days with 29.
        c.set();
        EXPECT_EQ(RunHost({L"init:0:ENG:1", L"tray"}), (Lines{kCreated, "init 00000001", "tray 0"}));
        EXPECT_EQ(Counter(L"TrayStarts"), 0xDEADBEEFu);
    }
}

TEST_F(SpecialOfferService, FutureTrayTimeBecomesNow)
{
    TrayOfferDue();
    // A clock that was once set ahead can leave such a time. If it were kept, the next offer would
    // have to wait about 430 days; the start replaces it with the present time instead.
    SetCounter(L"TrayTime", Now() + 400 * kDay);
    const DWORD before = Now();
    EXPECT_EQ(RunHost({L"init:0:ENG:1"}), (Lines{kCreated, "init 00000001"}));
    EXPECT_GE(Counter(L"TrayTime"), before);
    EXPECT_LE(Counter(L"TrayTime"), Now());
}

TEST_F(SpecialOfferService, BackupHostTypeOnlyFromTheBackupApplication)
{
    TrayOfferDue();
    // Under its usual program name the host is refused as type 3: the start returns S_FALSE and
    // the language stays ENG although DEU was passed.
    EXPECT_EQ(RunHost({L"init:3:DEU:1", L"language", L"tray"}),
              (Lines{kCreated, "init 00000001", "language ENG", "tray 0"}));
    const std::wstring backup = launch::BesideTests(L"Kalvuret.exe");
    // The same host program under the backup application's file name, so the name is the one thing
    // that differs between the two runs.
    ASSERT_TRUE(::CopyFileW(launch::BesideTests(L"offer_host.exe").c_str(), backup.c_str(), FALSE));
    EXPECT_EQ(RunHost({L"init:3:DEU:1", L"language", L"tray", L"exit"}, L"Kalvuret.exe"),
              (Lines{kCreated, "init 00000000", "language DEU", "tray 1", "exit 00000001"}));
    ::DeleteFileW(backup.c_str());
}

TEST_F(SpecialOfferService, SharedFlagsReachEveryProcess)
{
    TrayOfferDue();
    // The two flag files order the processes: the starter signals "ready" and waits for "done",
    // the other does the reverse. Files left by a broken-off run would let a wait pass at once, so
    // they are deleted before and after.
    const std::wstring ready = launch::BesideTests(L"offer_host_ready.flag");
    const std::wstring done = launch::BesideTests(L"offer_host_done.flag");
    ::DeleteFileW(ready.c_str());
    ::DeleteFileW(done.c_str());
    Host starter(
        {L"init:0:ENG:1", L"tray", L"active", L"signal:" + ready, L"wait:" + done, L"exit", L"active", L"active-null"});
    // The starter's own start writes TrayTime. Only when it has signalled is it certain that the
    // 31 days stored next are not overwritten.
    offerhost::WaitForFlag(ready);
    // The other process sees the running tray offer (though its time is due), and its switch
    // stops the starter's exit offer.
    SetCounter(L"TrayTime", Now() - 31 * kDay);
    Host other({L"wait:" + ready, L"active", L"init:0:ENG:1", L"enable:0", L"signal:" + done});
    // Finished first because its last step creates the flag the starter is waiting for.
    const Lines otherLines = other.Finish();
    const Lines starterLines = starter.Finish();
    EXPECT_EQ(otherLines, (Lines{kCreated, "active 0 00000000", "init 00000001", "enable 00000000"}));
    // Offers stay inactive after the starter's exit because the other process switched them off.
    // Without that switch the same steps end in "active 1", as the next test shows.
    EXPECT_EQ(starterLines, (Lines{kCreated, "init 00000000", "tray 1", "active 0 00000000", "exit 00000001",
                                   "active 0 00000000", "active-null 00000000"}));
    ::DeleteFileW(ready.c_str());
    ::DeleteFileW(done.c_str());
}

TEST_F(SpecialOfferService, OffersActiveAgainAfterTheStartersExit)
{
    TrayOfferDue();
    EXPECT_EQ(RunHost({L"init:0:ENG:1", L"active", L"exit", L"active"}),
              (Lines{kCreated, "init 00000000", "active 0 00000000", "exit 00000001", "active 1 00000000"}));
}

TEST_F(SpecialOfferService, ExitOfferAtEverySixthExitOwnedByTheVisibleHostWindow)
{
    // The count goes up first and decides afterwards: 5 becomes 6 and shows the dialog, 6 becomes
    // 7 and does not. After 8000 it starts again at 1.
    const struct {
        DWORD stored;
        DWORD next;
        const char* line;
    } cases[] = {
        {5, 6, "exit 00000000 owner host disabled 1 answered 1 enabled-after 1"},
        {6, 7, "exit 00000001 no dialog enabled-after 1"},
        {8000, 1, "exit 00000001 no dialog enabled-after 1"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.stored);
        ExitOfferWanted();
        SetCounter(L"AppStarts", c.stored);
        // The window is made first so that the exit offer finds an owner. The start returns
        // S_FALSE because this policy wants no tray offer, yet the exit still counts.
        EXPECT_EQ(RunHost({L"window", L"init:0:ENG:1", L"exit-with-dialog"}),
                  (Lines{kCreated, "init 00000001", c.line}));
        EXPECT_EQ(Counter(L"AppStarts"), c.next);
    }
}

TEST_F(SpecialOfferService, ReleasingTheObjectEndsTheTrayOfferAndTheModuleMayUnload)
{
    TrayOfferDue();
    // No "exit" step runs here: releasing the last reference alone has to end the tray offer, and
    // only then is the module asked whether it can unload.
    EXPECT_EQ(
        RunHost({L"init:0:ENG:1", L"tray", L"release", L"tray-gone", L"unload"}),
        (Lines{kCreated, "init 00000000", "tray 1", "released", "tray-gone window 1 dialog 1 icon 1", "can unload 1"}));
}

} // namespace
