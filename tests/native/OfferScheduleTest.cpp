#include "advertising/OfferSchedule.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace offerschedule;

TEST(OfferSchedule, CountersRestartAtOneFromTheirLimits)
{
    const struct {
        std::uint32_t stored, appStarts, trayStarts;
    } cases[] = {
        {0, 1, 1}, {5, 6, 6}, {999, 1000, 1000}, {1000, 1001, 1}, {7999, 8000, 1}, {8000, 1, 1}, {0xFFFFFFFFu, 1, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(NextAppStarts(c.stored), c.appStarts);
        EXPECT_EQ(NextTrayStarts(c.stored), c.trayStarts);
    }
}

TEST(OfferSchedule, TrayCounterPicksTheOfferAndEverySixthExitShowsOne)
{
    const struct {
        std::uint32_t n;
        long offer;
        bool exitDue;
    } cases[] = {{1, 21, false}, {2, 22, false}, {5, 21, false},    {6, 22, true},
                 {7, 21, false}, {12, 22, true}, {8000, 22, false}, {7998, 22, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(TrayOfferIdFor(c.n), c.offer);
        EXPECT_EQ(ExitOfferDue(c.n), c.exitDue);
    }
}

TEST(OfferSchedule, StoredTrayTimeCountsUnlessMissingOrInTheFuture)
{
    // 2040 and 2100 lie past the signed 32-bit end of 2038.
    constexpr std::uint32_t k2040 = 2'208'988'800u;
    constexpr std::uint32_t k2100 = 4'102'444'800u;
    const struct {
        std::uint32_t stored, now, expected;
        bool replaced;
    } cases[] = {
        {0, 1000, 1000, true},    {500, 1000, 500, false},      {1000, 1000, 1000, false},
        {1001, 1000, 1000, true}, {k2040, k2100, k2040, false}, {k2100, k2040, k2040, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.stored << " at " << c.now);
        bool replaced = !c.replaced;
        EXPECT_EQ(EffectiveTrayTime(c.stored, c.now, replaced), c.expected);
        EXPECT_EQ(replaced, c.replaced);
    }
}

TEST(OfferSchedule, TrayOfferIsDueAfterThirtyDaysWhenNothingStandsInTheWay)
{
    constexpr std::uint32_t k2040 = 2'208'988'800u;
    const TrayOfferState due{k2040, k2040 - kTrayOfferInterval, false, true, true, 3600};
    struct Case {
        const char* name;
        TrayOfferState state;
        bool due;
    };
    auto with = [&](auto change) {
        TrayOfferState s = due;
        change(s);
        return s;
    };
    const Case cases[] = {
        {"exactly 30 days, past 2038", due, true},
        {"a second short", with([](TrayOfferState& s) { ++s.lastTrayTime; }), false},
        {"the first run: last time is now", with([](TrayOfferState& s) { s.lastTrayTime = s.now; }), false},
        {"a tray offer runs", with([](TrayOfferState& s) { s.trayOfferRunning = true; }), false},
        {"offer 21 refused", with([](TrayOfferState& s) { s.offer21Allowed = false; }), false},
        {"offer 22 refused", with([](TrayOfferState& s) { s.offer22Allowed = false; }), false},
        {"display time 0", with([](TrayOfferState& s) { s.duration = 0; }), false},
        {"31 days", with([](TrayOfferState& s) { s.lastTrayTime -= 86400; }), true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TrayOfferDue(c.state), c.due);
    }
}
