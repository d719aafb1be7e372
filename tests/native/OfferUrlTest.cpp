#include "TextCases.h"
#include "advertising/OfferUrl.h"
#include "advertising/PercentEncode.h"

#include <gtest/gtest.h>

#include <string>

namespace {
std::string LowBytes(const std::wstring& text)
{
    std::string narrow;
    for (const wchar_t ch : text)
        narrow.push_back(static_cast<char>(ch & 0xFF));
    return narrow;
}

const SpecialOfferInfo& Row(std::int32_t id)
{
    const SpecialOfferInfo* row = FindSpecialOfferInfo(id);
    EXPECT_NE(row, nullptr) << "offer " << id;
    return row != nullptr ? *row : SpecialOfferTable[0];
}
} // namespace

TEST(OfferUrlText, QueryValuesKeepOnlyUnreservedCharacters)
{
    const TextCase cases[] = {
        {L"", L""},
        {L"AZaz09-._~", L"AZaz09-._~"},
        {L"a&b c+d", L"a%26b%20c%2Bd"},
        {L"=#?%/\"'", L"%3D%23%3F%25%2F%22%27"},
        {L"\x00e9", L"%C3%A9"},
        {L"\x4e2d", L"%E4%B8%AD"},
        {L"\U0001F600", L"%F0%9F%98%80"},
        {std::wstring(1, static_cast<wchar_t>(0xD800)) + L"x", L"%EF%BF%BDx"}, // lone surrogate
        {std::wstring(L"a\0b", 3), L"a%00b"},
    };
    ExpectEachConverts(cases, PercentEncodeQueryValue);
}

TEST(OfferUrlText, SerialsJoinWithPlusAndStayOneValueEach)
{
    const struct {
        std::wstring list;
        std::wstring identifier;
        std::wstring joined;
    } cases[] = {
        {L"", L"A", L"A"},
        {L"A", L"B", L"A+B"},
        {L"A+B", L"C", L"A+B+C"},
        {L"A", L"", L"A+"}, // an empty identifier after others leaves a trailing "+"
        {L"", L"", L""},
        {L"A", L"x&spo_id=FREE", L"A+x%26spo_id%3DFREE"},
        {L"", L"two words+more", L"two%20words%2Bmore"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(c.joined));
        std::wstring list = c.list;
        AppendSerialTo(list, c.identifier);
        EXPECT_EQ(list, c.joined);
    }
}

TEST(OfferUrlText, UnsignedUrlCarriesTheRowsParametersInOrder)
{
    const std::wstring web = L"http://links.example/link.php?zone=UE&language=ENG&topic_id=7060&oem_id=0";
    const struct {
        std::int32_t id;
        std::wstring_view webLinkUrl;
        std::optional<std::int32_t> family;
        std::wstring_view serials;
        std::wstring expected;
    } cases[] = {
        {1, web, 7, L"X1+X2", web + L"&spo_id=D101&spo_pfamily=7&spo_serial=X1+X2&spo_sid="},
        {1, web, std::nullopt, L"", web + L"&spo_id=D101&spo_pfamily=&spo_serial=&spo_sid="},
        {50, web, -12, L"X1", web + L"&spo_id=P101&spo_pfamily=-12&spo_sid="},           // flags 0
        {20, web, 3, L"X1", web + L"&spo_id=O101&spo_pfamily=3&spo_serial=X1&spo_sid="}, // flags 3
        {150, L"", INT32_MIN, L"", L"&spo_id=TNDO101&spo_pfamily=-2147483648&spo_serial=&spo_sid="},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE("offer " + std::to_string(c.id));
        EXPECT_EQ(BuildUnsignedOfferURL(Row(c.id), {c.webLinkUrl, c.family, c.serials}), c.expected);
    }
}

TEST(OfferUrlText, SignatureIsTheDigestOfPrefixTextAndSuffix)
{
    // The digest of "abc" (RFC 1321), however the three parts split it.
    EXPECT_EQ(OfferSignature(L"", L"abc", L"", LowBytes), L"900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(OfferSignature(L"a", L"b", L"c", LowBytes), L"900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(OfferSignature(L"", L"", L"", LowBytes), L"d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(OfferSignature(L"KWMZT", L"http://x/link.php?a=1&spo_id=D101&spo_pfamily=7&spo_serial=X1+X2&spo_sid=",
                             L"RPLD", LowBytes),
              L"a4dd169def967b959806779216db8797");
    // The digest is taken over the narrow form the platform gives.
    const NarrowTextFunction upper = [](const std::wstring& text) {
        std::string narrow = LowBytes(text);
        for (char& ch : narrow)
            ch = static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 32 : ch);
        return narrow;
    };
    EXPECT_EQ(OfferSignature(L"", L"abc", L"", upper), OfferSignature(L"", L"ABC", L"", LowBytes));
}

TEST(OfferUrlText, EveryCharacterOfTheTextChangesTheSignature)
{
    const std::wstring text = L"http://x/link.php?zone=UE&spo_id=D101&spo_pfamily=7&spo_sid=";
    const std::wstring original = OfferSignature(L"KWMZT", text, L"RPLD", LowBytes);
    for (std::size_t at = 0; at < text.size(); ++at)
    {
        std::wstring changed = text;
        changed[at] = static_cast<wchar_t>(changed[at] ^ 1);
        EXPECT_NE(OfferSignature(L"KWMZT", changed, L"RPLD", LowBytes), original) << "at " << at;
    }
    EXPECT_NE(OfferSignature(L"KWMZU", text, L"RPLD", LowBytes), original);
    EXPECT_NE(OfferSignature(L"KWMZT", text, L"RPLE", LowBytes), original);
}
