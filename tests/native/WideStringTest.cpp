#include "ui/WideString.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Narrow(const wchar_t* text)
{
    if (text == nullptr)
        return "(null)";
    const std::wstring wide(text);
    return std::string(wide.begin(), wide.end());
}

} // namespace

TEST(WideString, LengthOfNullEmptyAndBoundedText)
{
    EXPECT_EQ(GetWideStringLength(nullptr), 0u);
    EXPECT_EQ(GetWideStringLength(L""), 0u);
    EXPECT_EQ(GetWideStringLength(L"abcdef"), 6u);
    const wchar_t unterminated[3] = {L'x', L'y', L'z'};
    EXPECT_EQ(GetWideStringLength(unterminated, 3), 3u);
    EXPECT_EQ(GetWideStringLength(L"abcdef", 2), 2u);
    EXPECT_EQ(GetWideStringLength(L"ab", 10), 2u);
}

TEST(WideString, CopyIsCutToTheCountAndToTheDestination)
{
    const struct {
        int maxCount;
        std::size_t destinationCount;
        const char* expected;
    } cases[] = {
        {3, 16, "abc"},      {-1, 16, "abcdef"}, {0, 16, ""},
        {100, 16, "abcdef"}, {-1, 4, "abc"}, // the destination's size wins
        {5, 4, "abc"},       {-1, 1, ""},
    };
    for (const auto& c : cases)
    {
        wchar_t destination[17];
        std::fill(std::begin(destination), std::end(destination), L'#');
        EXPECT_EQ(CopyWideString(L"abcdef", destination, c.destinationCount, c.maxCount), destination);
        EXPECT_EQ(Narrow(destination), c.expected) << c.maxCount << " into " << c.destinationCount;
        EXPECT_EQ(destination[c.destinationCount], L'#') << "wrote past the destination";
    }
}

TEST(WideString, CopyWithoutSourceOrRoomGivesNull)
{
    wchar_t destination[4] = {L'#', L'#', L'#', L'#'};
    EXPECT_EQ(CopyWideString(nullptr, destination, 4, 3), nullptr);
    EXPECT_EQ(CopyWideString(L"ab", nullptr, 4, 3), nullptr);
    EXPECT_EQ(CopyWideString(L"ab", destination, 0, 3), nullptr);
    EXPECT_EQ(destination[0], L'#');
    EXPECT_EQ(CopyWideString(nullptr, 3), nullptr);
}

TEST(WideString, AllocatingCopyHoldsTheCutText)
{
    EXPECT_EQ(Narrow(CopyWideString(L"abcdef", 3).get()), "abc");
    EXPECT_EQ(Narrow(CopyWideString(L"abcdef").get()), "abcdef");
    EXPECT_EQ(Narrow(CopyWideString(L"").get()), "");
}

TEST(WideString, ConvertToWideCopiesWhateverTheCodePage)
{
    wchar_t destination[8] = {};
    EXPECT_EQ(Narrow(ConvertToWide(1252u, L"text", destination, 8)), "text");
    EXPECT_EQ(Narrow(ConvertToWide(L"longer text", destination, 8, 20)), "longer ");
}

TEST(WideStringBuffer, NewBufferIsEmptyInSixUnits)
{
    CWideStringBuffer buffer;
    EXPECT_EQ(buffer.GetCapacity(), 6u);
    EXPECT_EQ(buffer.GetLength(), 0u);
    EXPECT_EQ(Narrow(buffer.GetText()), "");
}

TEST(WideStringBuffer, ReserveGrowsOnlyWhenTwoUnitsOfRoomAreMissing)
{
    const struct {
        std::size_t n;
        std::size_t capacity;
    } cases[] = {{0, 6}, {4, 6}, {5, 12}, {10, 22}};
    for (const auto& c : cases)
    {
        CWideStringBuffer buffer;
        buffer.Assign(L"kept");
        buffer.Reserve(c.n);
        EXPECT_EQ(buffer.GetCapacity(), c.capacity) << "Reserve(" << c.n << ")";
        EXPECT_EQ(Narrow(buffer.GetText()), "kept") << "Reserve(" << c.n << ")";
    }
}

TEST(WideStringBuffer, AssignCopyAndSelfAssign)
{
    CWideStringBuffer buffer;
    buffer.Assign(L"a text longer than six units");
    EXPECT_EQ(buffer.GetLength(), 28u);
    EXPECT_GE(buffer.GetCapacity(), 30u);

    const CWideStringBuffer copy(buffer);
    EXPECT_EQ(Narrow(copy.GetText()), "a text longer than six units");
    EXPECT_EQ(copy.GetLength(), 28u);
    for (std::size_t i = copy.GetLength(); i < copy.GetCapacity(); ++i)
        EXPECT_EQ(copy.GetText()[i], L'\0') << "unit " << i;

    // A part of the buffer's own text, while growing.
    buffer.Assign(buffer.GetText() + 2);
    EXPECT_EQ(Narrow(buffer.GetText()), "text longer than six units");
    CWideStringBuffer small;
    small.Assign(L"abc");
    small.Assign(small.GetText());
    EXPECT_EQ(Narrow(small.GetText()), "abc");

    buffer.Assign(nullptr);
    EXPECT_EQ(buffer.GetLength(), 0u);
    EXPECT_EQ(Narrow(buffer.GetText()), "");

    CWideStringBuffer assigned;
    assigned = copy;
    EXPECT_EQ(Narrow(assigned.GetText()), "a text longer than six units");
}

TEST(WideStringBuffer, RecomputeLengthStaysInsideTheBuffer)
{
    CWideStringBuffer buffer;
    std::fill(buffer.GetBuffer(), buffer.GetBuffer() + buffer.GetCapacity(), L'x');
    buffer.RecomputeLength();
    EXPECT_EQ(buffer.GetLength(), 5u);
    EXPECT_EQ(Narrow(buffer.GetText()), "xxxxx");
    buffer.GetBuffer()[2] = L'\0';
    buffer.RecomputeLength();
    EXPECT_EQ(buffer.GetLength(), 2u);
}

TEST(WideStringBuffer, ToWideStringBufferTakesCountUnits)
{
    const struct {
        const wchar_t* text;
        int count;
        const char* expected;
    } cases[] = {
        {L"abcdef", -1, "abcdef"}, {L"abcdef", 3, "abc"},
        {L"abcdef", 0, ""},        {L"abc", 50, "abc"}, // stops at the terminator
        {nullptr, -1, ""},
    };
    for (const auto& c : cases)
    {
        const CWideStringBuffer buffer = ToWideStringBuffer(0, c.text, c.count);
        EXPECT_EQ(Narrow(buffer.GetText()), c.expected) << Narrow(c.text) << " / " << c.count;
        EXPECT_EQ(buffer.GetLength(), std::string(c.expected).size());
    }
}
