#include "ui/SystemTrayRules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using tray::Rect;

TEST(SystemTrayRules, AnimationStepsThroughTheListAndWraps)
{
    const struct {
        std::size_t index, count, expected;
    } cases[] = {{0, 2, 1}, {1, 2, 0}, {0, 1, 0}, {0, 0, 0}, {5, 3, 0}, {2, 4, 3}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.index << " of " << c.count);
        EXPECT_EQ(tray::NextAnimationIndex(c.index, c.count), c.expected);
    }
}

TEST(SystemTrayRules, AnimationEndsOnlyAfterItsDuration)
{
    const struct {
        std::uint64_t start, now;
        std::uint32_t duration;
        bool expired;
    } cases[] = {
        {0, 10'000'000, 0, false}, // duration 0: no time check
        {1000, 3000, 2, false},    // exactly the duration: not yet
        {1000, 3001, 2, true},
        {1000, 1500, 1, false},
        {0, 100ull * 365 * 86400 * 1000, 0xFFFFFFFFu, false}, // -1: a hundred years and still running
        {0, 5000ull * 1000, 4294u, true},                     // well past the duration
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.start << " -> " << c.now << " for " << c.duration);
        EXPECT_EQ(tray::AnimationExpired(c.start, c.now, c.duration), c.expired);
    }
}

TEST(SystemTrayRules, TrayRectangleFromTaskbarClockOrWorkArea)
{
    const Rect bar{0, 570, 800, 600};
    const Rect notify{650, 572, 798, 598};
    const Rect vertical{0, 0, 60, 600};
    const Rect verticalNotify{2, 480, 58, 598};
    const Rect work{0, 0, 800, 570};
    struct Case {
        const char* name;
        tray::TrayScreen screen;
        Rect expected;
    };
    const Case cases[] = {
        {"taskbar without children", {bar, {}, {}, work}, bar},
        {"notify area",
         {bar, {{tray::TrayChild::kOther, {}}, {tray::TrayChild::kNotifyArea, notify}}, {}, work},
         notify},
        {"clock beside the icons trims the right",
         {bar, {{tray::TrayChild::kNotifyArea, notify}, {tray::TrayChild::kClock, {750, 594, 798, 598}}}, {}, work},
         {650, 572, 750, 598}},
        {"clock above the bottom trims the top",
         {vertical,
          {{tray::TrayChild::kNotifyArea, verticalNotify}, {tray::TrayChild::kClock, {2, 560, 58, 598}}},
          {},
          work},
         {2, 560, 58, 598}},
        {"the clock ends the visit",
         {bar,
          {{tray::TrayChild::kNotifyArea, notify},
           {tray::TrayChild::kClock, {750, 594, 798, 598}},
           {tray::TrayChild::kNotifyArea, {1, 1, 2, 2}}},
          {},
          work},
         {650, 572, 750, 598}},
        {"bottom taskbar position",
         {{}, {}, tray::TaskbarPosition{tray::TaskbarEdge::kBottom, bar}, work},
         {700, 570, 784, 600}},
        {"top taskbar position",
         {{}, {}, tray::TaskbarPosition{tray::TaskbarEdge::kTop, {0, 0, 800, 30}}, work},
         {700, 0, 784, 30}},
        {"left taskbar position",
         {{}, {}, tray::TaskbarPosition{tray::TaskbarEdge::kLeft, vertical}, work},
         {0, 500, 44, 584}},
        {"right taskbar position",
         {{}, {}, tray::TaskbarPosition{tray::TaskbarEdge::kRight, {740, 0, 800, 600}}, work},
         {740, 500, 784, 584}},
        {"work area", {{}, {}, {}, work}, {650, 540, 800, 570}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Rect r = tray::FindTrayRect(c.screen);
        EXPECT_EQ(r, c.expected) << r.left << "," << r.top << "," << r.right << "," << r.bottom;
    }
}

TEST(SystemTrayRules, TextCopiesAreCutAtWholeCharactersAndTerminated)
{
    const std::wstring pair = L"\xD83D\xDE00";
    const struct {
        std::wstring source;
        std::size_t capacity;
        std::wstring expected;
    } cases[] = {
        {std::wstring(200, L'x'), 128, std::wstring(127, L'x')},
        {L"short", 128, L"short"},
        {L"abc", 1, L""},
        {L"ab" + pair, 4, L"ab"}, // the pair would be cut in half
        {L"ab" + pair, 5, L"ab" + pair},
        {L"a" + pair + L"b", 4, L"a" + pair},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.source.size() << " units into " << c.capacity);
        std::wstring buffer(c.capacity + 1, L'#');
        tray::CopyWholeCharacters(buffer.data(), c.capacity, c.source.c_str());
        EXPECT_EQ(std::wstring(buffer.c_str()), c.expected);
        EXPECT_EQ(buffer[c.capacity], L'#'); // nothing written past the capacity
    }
    wchar_t empty[4] = {L'z', L'z', L'z', L'z'};
    tray::CopyWholeCharacters(empty, 4, nullptr);
    EXPECT_EQ(empty[0], L'\0');
}
