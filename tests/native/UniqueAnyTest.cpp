// The one owner template: every value it takes is closed exactly once, and a counted kind's count
// follows what is held through moves, resets and releases.

#include "framework/UniqueAny.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {
std::vector<int> g_closed;
int g_held = 0;

struct CountedTraits {
    using type = int;
    static type Invalid() noexcept { return -1; }
    static void Close(type value) noexcept { g_closed.push_back(value); }
    static void Count(int delta) noexcept { g_held += delta; }
};
using Owner = framework::UniqueAny<CountedTraits>;

class UniqueAnyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_closed.clear();
        g_held = 0;
    }
};
} // namespace

TEST_F(UniqueAnyTest, EachValueIsClosedOnceAndCountedWhileHeld)
{
    {
        Owner first(1);
        Owner second(2);
        EXPECT_EQ(g_held, 2);
        second = std::move(first); // 2 closed, 1 moves over
        EXPECT_FALSE(first);
        EXPECT_TRUE(first == nullptr);
        EXPECT_EQ(second.get(), 1);
        Owner third(std::move(second));
        EXPECT_EQ(g_held, 1);
        third.reset(3); // 1 closed
        const int let = third.release();
        EXPECT_EQ(let, 3);
        EXPECT_EQ(g_held, 0) << "a released value is no longer held";
        Owner empty;
        empty.reset();
        Owner fourth(4);
        fourth = std::move(fourth);
        EXPECT_EQ(fourth.get(), 4) << "moving onto itself keeps the value";
    }
    EXPECT_EQ(g_closed, (std::vector<int>{2, 1, 4}));
    EXPECT_EQ(g_held, 0);
}

TEST_F(UniqueAnyTest, TheEmptyValueIsTheKindsOwn)
{
    const Owner zero(0);
    EXPECT_TRUE(zero) << "0 is a value for a kind whose empty value is -1";
    const Owner none(nullptr);
    EXPECT_FALSE(none);
    EXPECT_EQ(none.get(), -1);
}
