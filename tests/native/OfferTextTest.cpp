#include "presentation/OfferText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Narrow(const std::wstring& text)
{
    std::string out;
    for (wchar_t c : text)
        out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

} // namespace

TEST(OfferText, ChoiceFollowsDiscountAndClock)
{
    constexpr std::int64_t before = kDiscountPeriodEnd - 1;
    constexpr std::int64_t after = kDiscountPeriodEnd;
    // Past 2038 a 32-bit clock would wrap negative and bring the discount back.
    constexpr std::int64_t year2040 = 2208988800;
    const struct {
        std::uint32_t text, alternative;
        std::int32_t discount;
        std::int64_t now;
        OfferTextChoice expected;
    } cases[] = {
        {533, 534, 30, before, {533, true}},    {533, 534, 30, after, {534, false}},
        {533, 534, 30, year2040, {534, false}}, {535, 0, 20, after, {535, false}},    // no alternative: the text itself
        {535, 0, 20, before, {535, true}},      {533, 534, -1, before, {533, false}}, // no discount: never filled
        {533, 534, -1, after, {533, false}},    {533, 534, 0, before, {533, true}},   // 0 % is still a discount
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.text) + "/" + std::to_string(c.alternative) + " discount " +
                     std::to_string(c.discount) + " at " + std::to_string(c.now));
        const OfferTextChoice got = ChooseOfferText(c.text, c.alternative, c.discount, c.now);
        EXPECT_EQ(got.textId, c.expected.textId);
        EXPECT_EQ(got.fillDiscount, c.expected.fillDiscount);
    }
}

TEST(OfferText, ClockReadsPast2038)
{
    constexpr std::uint64_t kPerSecond = 10'000'000;
    constexpr std::uint64_t k1970 = 11'644'473'600ULL * kPerSecond;
    const struct {
        std::uint64_t fileTime;
        std::int64_t seconds;
        bool discountPeriod;
    } cases[] = {
        {k1970, 0, true},
        {k1970 + (kDiscountPeriodEnd - 1) * kPerSecond + kPerSecond - 1, kDiscountPeriodEnd - 1, true},
        {k1970 + kDiscountPeriodEnd * kPerSecond, kDiscountPeriodEnd, false},
        {k1970 + 2'147'483'648ULL * kPerSecond, 2'147'483'648LL, false}, // 2038-01-19 03:14:08
        {k1970 + 2'208'988'800ULL * kPerSecond, 2'208'988'800LL, false}, // 2040
        {k1970 + 4'294'967'296ULL * kPerSecond, 4'294'967'296LL, false}, // 2106
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.fileTime));
        const std::int64_t seconds = UnixSecondsFromFileTime(c.fileTime);
        EXPECT_EQ(seconds, c.seconds);
        EXPECT_EQ(IsDiscountPeriod(seconds), c.discountPeriod);
    }
}

TEST(OfferText, DiscountIsPlacedAsPlainText)
{
    const struct {
        const wchar_t* text;
        std::int32_t discount;
        const wchar_t* expected;
    } cases[] = {
        {L"get a special <B>%d%%</B> discount.*", 30, L"get a special <B>30%</B> discount.*"},
        {L"remise de <B>%d %%</B>", 25, L"remise de <B>25 %</B>"},
        {L"<B>%%%d</B> indirim", 35, L"<B>%35</B> indirim"},
        {L"%d and %d%%", 10, L"10 and 10%"},
        // A translated text is never a format: other items stay as they are and nothing is read.
        {L"%s %n %x %1 100% %", 20, L"%s %n %x %1 100% %"},
        {L"ends with %", 20, L"ends with %"},
        {L"no item", 20, L"no item"},
        {L"", 20, L""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(Narrow(c.text));
        EXPECT_EQ(FillDiscount(c.text, c.discount), c.expected);
    }
}

TEST(OfferText, ExpansionFillsOrRemovesTheDiscountThenThePlaceholders)
{
    const struct {
        const wchar_t* text;
        bool fill;
        const wchar_t* product;
        const wchar_t* features;
        const wchar_t* expected;
    } cases[] = {
        {L"the $PRODUCT version, <B>%d%%</B> off", true, L"Vexo Lite", L"", L"the Vexo Lite version, <B>30%</B> off"},
        {L"the $PRODUCT version, <B>%d%%</B> off", false, L"Vexo Lite", L"", L"the Vexo Lite version, <B></B> off"},
        {L"a %d %%b %d%%c", false, L"", L"", L"a b c"},
        {L"For $MISSING_FEATURE_LIST and more", false, L"", L"A, B", L"For A, B and more"},
        {L"$PRODUCT$PRODUCT", false, L"P", L"", L"PP"},
        {L"no product: [$PRODUCT]", false, L"", L"", L"no product: []"},
        // Values never add mark-up, never expand again and are never read as a format.
        {L"the $PRODUCT version", true, L"<A HREF=\"http://x\">x</A>", L"",
         L"the \u2039A HREF=\"http://x\"\u203Ax\u2039/A\u203A version"},
        {L"For $MISSING_FEATURE_LIST", false, L"", L"<B>bold</B>, C", L"For \u2039B\u203Abold\u2039/B\u203A, C"},
        {L"$PRODUCT / $MISSING_FEATURE_LIST", false, L"$MISSING_FEATURE_LIST", L"F", L"$MISSING_FEATURE_LIST / F"},
        {L"$PRODUCT <B>%d%%</B>", true, L"%d%%", L"", L"%d%% <B>30%</B>"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(Narrow(c.text) + " with " + Narrow(c.product) + " / " + Narrow(c.features));
        EXPECT_EQ(ExpandOfferTextCore(c.text, {1, c.fill}, 30, c.product, c.features), c.expected);
    }
}

TEST(OfferText, MissingFeaturesAreJoinedInOrder)
{
    std::wstring list;
    AppendMissingFeature(list, L"A");
    EXPECT_EQ(list, L"A");
    AppendMissingFeature(list, L"B");
    AppendMissingFeature(list, L"");
    AppendMissingFeature(list, L"C");
    EXPECT_EQ(list, L"A, B, , C");
}

TEST(UpgradeCommandLine, ProgramSitsInTheModulesDirectory)
{
    const struct {
        const wchar_t* module;
        const wchar_t* program;
    } cases[] = {
        {L"C:\\Program Files\\Vexo\\Brenthax2.dll", L"C:\\Program Files\\Vexo\\VexoUpgrade.exe"},
        {L"C:\\VEXO\\BRENTHAX2.DLL", L"C:\\VEXO\\VexoUpgrade.exe"},
        {L"C:\\Vexo\\brenthax2.dll", L"C:\\Vexo\\VexoUpgrade.exe"},
        {L"C:\\Vexo\\Offers.dll", L"C:\\Vexo\\VexoUpgrade.exe"},
        // The directory name holds the module's name: only the file name is replaced.
        {L"C:\\Brenthax2.dll\\Brenthax2.dll", L"C:\\Brenthax2.dll\\VexoUpgrade.exe"},
        {L"\\\\server\\share\\Brenthax2.dll", L"\\\\server\\share\\VexoUpgrade.exe"},
        {L"Z:/tmp/x y/Brenthax2.dll", L"Z:/tmp/x y/VexoUpgrade.exe"},
        // No directory (an unreadable module path): nothing to start rather than the current one's.
        {L"Brenthax2.dll", L""},
        {L"", L""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(Narrow(c.module));
        EXPECT_EQ(UpgradeProgramPath(c.module), c.program);
    }
}

TEST(UpgradeCommandLine, QuotedProgramThenSendDataAndTheCode)
{
    EXPECT_EQ(UpgradeCommandLine(L"C:\\Program Files\\Vexo\\VexoUpgrade.exe", L"O102"),
              L"\"C:\\Program Files\\Vexo\\VexoUpgrade.exe\" SendData O102");
}

TEST(OfferLayout, FooterFontIsSevenPoints)
{
    const struct {
        int dpi;
        int height;
    } cases[] = {{96, -9}, {120, -11}, {144, -14}, {72, -7}};
    for (const auto& c : cases)
        EXPECT_EQ(FooterFontHeight(c.dpi), c.height) << c.dpi << " pixels per inch";
}

TEST(OfferLayout, PictureIsOneToOneAtTheTemplateSizeAndStretchesInProportion)
{
    const struct {
        int width, height;
        OfferPictureSize expected;
    } cases[] = {
        {564, 353, {388, 301}},
        {1128, 706, {776, 602}},
        {705, 441, {485, 376}}, // 120 pixels per inch
        {0, 0, {0, 0}},
    };
    for (const auto& c : cases)
    {
        const OfferPictureSize got = OfferPictureFor(c.width, c.height, 388, 301);
        EXPECT_EQ(got.width, c.expected.width) << c.width << " x " << c.height;
        EXPECT_EQ(got.height, c.expected.height) << c.width << " x " << c.height;
    }
}
