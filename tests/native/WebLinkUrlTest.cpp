#include "advertising/WebLinkUrl.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {
const std::wstring kBase = L"http://weblinks.test.example/";
} // namespace

TEST(WebLinkUrl, QueryCarriesZoneLanguageTopicAndPartnerInOrder)
{
    const struct {
        const char* name;
        int zone;
        std::wstring language;
        std::int32_t topic;
        std::int32_t partner;
        std::wstring query;
    } cases[] = {
        {"north america", 1, L"DEU", 12, 0, L"zone=UE&language=DEU&topic_id=7012&oem_id=0"},
        {"rest of the world", 2, L"FRA", 0, 0, L"zone=ROTW&language=FRA&topic_id=7000&oem_id=0"},
        {"japan", 3, L"JPN", 1, 0, L"zone=JP&language=JPN&topic_id=7001&oem_id=0"},
        {"no zone", 0, L"ENG", 12, 0, L"zone=&language=ENG&topic_id=7012&oem_id=0"},
        {"unknown zone", 4, L"ENG", 12, 0, L"zone=&language=ENG&topic_id=7012&oem_id=0"},
        {"language as given", 1, L"deu x", 12, 0, L"zone=UE&language=deu x&topic_id=7012&oem_id=0"},
        {"empty language", 1, L"", 12, 0, L"zone=UE&language=&topic_id=7012&oem_id=0"},
        {"partner shifted", 1, L"ENG", 12, 0x1234, L"zone=UE&language=ENG&topic_id=7012&oem_id=18"},
        {"negative partner", 1, L"ENG", 12, -4096, L"zone=UE&language=ENG&topic_id=7012&oem_id=-16"},
        {"small negative partner", 1, L"ENG", 12, -1, L"zone=UE&language=ENG&topic_id=7012&oem_id=-1"},
        {"negative topic", 1, L"ENG", -7001, 0, L"zone=UE&language=ENG&topic_id=-1&oem_id=0"},
        {"topic wraps at 32 bits", 1, L"ENG", std::numeric_limits<std::int32_t>::max(), 0,
         L"zone=UE&language=ENG&topic_id=-2147476649&oem_id=0"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FormatWebLinkURL(kBase, c.zone, c.language, c.topic, c.partner), kBase + L"link.php?" + c.query);
    }
}

TEST(WebLinkUrl, ServerHostSettingIsUsedOnlyWhenItIsAHostName)
{
    const std::wstring longest = std::wstring(250, L'a') + L".de";
    const struct {
        std::wstring host;
        bool usable;
    } cases[] = {
        {L"links.example.org", true},
        {L"links.example.org:8080", true},
        {L"LOCALHOST:1", true},
        {L"10.0.0.1", true},
        {longest, true},
        {longest + L"x", false},
        {L"", false},
        {L"evil.example/path?x=", false},
        {L"a b", false},
        {L"user@host", false},
        {L"host:", false},
        {L"host:0", false},
        {L"host:65536", false},
        {L"host:80:81", false},
        {L"host:8o", false},
        {L".host", false},
        {L"-host", false},
        {L"h\u00f6st", false},
        {L":8080", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.host));
        EXPECT_EQ(IsWebLinkHost(c.host), c.usable);
        EXPECT_EQ(WebLinkBaseAddress(c.host),
                  L"http://" + (c.usable ? c.host : std::wstring(kDefaultWebLinkHost)) + L"/");
    }
}

TEST(WebLinkUrl, ParameterIsAmpersandNameEqualsValueUnescaped)
{
    EXPECT_EQ(FormatWebLinkParameter(L"a", L"1"), L"&a=1");
    EXPECT_EQ(FormatWebLinkParameter(L"", L""), L"&=");
    EXPECT_EQ(FormatWebLinkParameter(L"q", L"x y&z"), L"&q=x y&z");
}
