// The plain and mark-up forms of a never-show-again box's text, and where its check box goes.

#include "ui/NeverShowAgainLayout.h"

#include <gtest/gtest.h>

TEST(NeverShowAgainLayout, PlainAndMarkupTexts)
{
    const struct {
        const wchar_t* text;
        const wchar_t* markup;
        const wchar_t* plain;
    } cases[] = {
        {L"<b>Note</b>\nSee <a weblinkid=25>help</a>", L"<b>Note</b><br> See <a weblinkid=25>help</a>",
         L"Note\n See help\n"},
        {L"Plain text", L"Plain text", L"Plain text\n"},
        {L"", L"", L"\n"},
        // A "<br>" of the text is a line break of the plain text, without a blank.
        {L"One<br>Two", L"One<br>Two", L"One\nTwo\n"},
        {L"a\n\nb", L"a<br> <br> b", L"a\n \n b\n"},
        // A "<" that no ">" follows stays with everything after it; tags before it go.
        {L"<i>x</i> 1 < 2", L"<i>x</i> 1 < 2", L"x 1 < 2\n"},
        {L"a < b <b>c</b>", L"a < b <b>c</b>", L"a c\n"},
        {L"<b>a</b><", L"<b>a</b><", L"a<\n"},
    };
    for (const auto& c : cases)
    {
        const NeverShowAgainTexts texts = SplitNeverShowAgainText(c.text);
        EXPECT_EQ(texts.markup, c.markup) << testing::PrintToString(std::wstring(c.text));
        EXPECT_EQ(texts.plain, c.plain) << testing::PrintToString(std::wstring(c.text));
    }
}

TEST(NeverShowAgainLayout, CheckBoxTakesThePlaceOfTheButtonRow)
{
    // Dialog units of a box whose base units are 6 by 13 pixels.
    const CheckBoxUnits units{11, 18, 11, 23};
    const struct {
        const char* what;
        int clientWidth;
        int labelWidth;
        std::optional<int> buttonsTop;
        BoxRect checkBox;
        int widen;
        int buttonsRight;
        bool shown;
    } cases[] = {
        // Wide enough: the label, 12 units, and 7 units either side fit.
        {"wide box", 300, 150, 60, {11, 60, 179, 83}, 0, 0, true},
        {"exactly wide enough", 11 + 150 + 18 + 11, 150, 60, {11, 60, 179, 83}, 0, 0, true},
        // Too narrow by 62: wider by 62, the buttons half of it to the right.
        {"narrow box", 150, 172, 40, {11, 40, 201, 63}, 62, 31, true},
        // Half of an odd overflow is rounded down.
        {"narrow by one", 189, 150, 40, {11, 40, 179, 63}, 1, 0, true},
        {"narrow by three", 187, 150, 40, {11, 40, 179, 63}, 3, 1, true},
        // No button: room is made, but the check box stays where it was made, hidden.
        {"no button", 150, 172, std::nullopt, {11, 0, 201, 23}, 62, 0, false},
        // An empty label still makes room for the box itself.
        {"empty label", 300, 0, 60, {11, 60, 29, 83}, 0, 0, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const CheckBoxLayout layout =
            LayOutNeverShowAgainCheckBox(BoxRect{0, 0, c.clientWidth, 100}, c.labelWidth, units, c.buttonsTop);
        EXPECT_EQ(layout.checkBox.left, c.checkBox.left);
        EXPECT_EQ(layout.checkBox.top, c.checkBox.top);
        EXPECT_EQ(layout.checkBox.right, c.checkBox.right);
        EXPECT_EQ(layout.checkBox.bottom, c.checkBox.bottom);
        EXPECT_EQ(layout.widen, c.widen);
        EXPECT_EQ(layout.grow, 11 + 23) << "7 and 14 units taller";
        EXPECT_EQ(layout.buttonsRight, c.buttonsRight);
        EXPECT_EQ(layout.buttonsDown, c.shown ? 11 + 23 : 0);
        EXPECT_EQ(layout.shown, c.shown);
    }
}
