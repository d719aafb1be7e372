/*
 * Prepares a message box with a mark-up text and an extra check box by string and integer work
 * alone: one function derives the two text forms, the other the geometry.
 */
#include "ui/NeverShowAgainLayout.h"

namespace {

void ReplaceAll(std::wstring& text, std::wstring_view what, std::wstring_view with)
{
    // Searching resumes behind the inserted text; otherwise a replacement that contains what it
    // replaces, as the line feed with a blank does, would be found again without end.
    for (std::size_t at = text.find(what); at != std::wstring::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

} // namespace

NeverShowAgainTexts SplitNeverShowAgainText(std::wstring_view text)
{
    NeverShowAgainTexts texts;
    texts.plain.assign(text);
    ReplaceAll(texts.plain, L"\n", L"\n ");
    texts.markup = texts.plain;
    ReplaceAll(texts.markup, L"\n", L"<br>");
    ReplaceAll(texts.plain, L"<br>", L"\n");
    texts.plain += L'\n';
    for (;;)
    {
        const std::size_t open = texts.plain.find(L'<');
        if (open == std::wstring::npos)
            break;
        const std::size_t close = texts.plain.find(L'>', open);
        if (close == std::wstring::npos)
            break;
        texts.plain.erase(open, close - open + 1);
    }
    return texts;
}

CheckBoxLayout LayOutNeverShowAgainCheckBox(const BoxRect& client, int labelWidth, const CheckBoxUnits& units,
                                            std::optional<int> buttonsTop)
{
    CheckBoxLayout layout;
    BoxRect& box = layout.checkBox;
    box.left = client.left + units.x7;
    box.top = 0;
    box.bottom = units.y14;
    box.right = box.left + labelWidth + units.x12;

    // With a 200-pixel client, x7 10, x12 18 and a 190-pixel label, the check box is 208 wide and
    // overflow is 208 + 20 - 200 = 28: the box widens by 28 and the buttons move 14. A 100-pixel
    // label gives -62, and nothing widens.
    const int overflow = (box.right - box.left) + 2 * units.x7 - (client.right - client.left);
    layout.widen = overflow > 0 ? overflow : 0;
    layout.grow = units.y7 + units.y14;
    if (!buttonsTop)
        return layout;

    layout.shown = true;
    // The buttons stay centred in the wider box.
    layout.buttonsRight = overflow > 0 ? overflow / 2 : 0;
    layout.buttonsDown = layout.grow;
    box.top = *buttonsTop;
    box.bottom = *buttonsTop + units.y14;
    return layout;
}
