#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

// One row of a table of text conversions: the text that goes in and what should come out.
struct TextCase {
    std::wstring text;
    std::wstring expected;
};

template <std::size_t N, typename Convert>
void ExpectEachConverts(const TextCase (&cases)[N], Convert convert)
{
    for (const TextCase& c : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(c.text));
        EXPECT_EQ(convert(c.text), c.expected);
    }
}
