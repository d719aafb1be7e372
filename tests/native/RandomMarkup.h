#pragma once

// Random mark-up from a set of pieces (and, every fourth round, from random ASCII characters),
// handed to a check whole and cut off at every length, as a text broken off anywhere would come.

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <string_view>

template <std::size_t N, class Check>
void ForEachRandomMarkup(const std::wstring_view (&pieces)[N], int rounds, Check check)
{
    std::mt19937 random(20261230);
    std::uniform_int_distribution<std::size_t> piece(0, N - 1);
    std::uniform_int_distribution<std::size_t> count(0, 40);
    std::uniform_int_distribution<int> character(0, 0x7F);
    for (int round = 0; round < rounds; ++round)
    {
        std::wstring markup;
        for (std::size_t n = count(random); n > 0; --n)
        {
            if (round % 4 == 0)
                markup += static_cast<wchar_t>(character(random));
            else
                markup += pieces[piece(random)];
        }
        for (std::size_t cut = 0; cut <= markup.size(); ++cut)
            check(std::wstring_view(markup).substr(0, cut));
        if (::testing::Test::HasFailure())
            break;
    }
}
