#include "ui/AccessKeyControl.h"

#include "language/AsciiCase.h"

namespace {

struct KindByClass {
    const wchar_t* className;
    int kind;
};

// "Button" and "Static" depend on the style as well (below).
constexpr KindByClass kKindsByClass[] = {
    {L"ComboBox", kAccessKeyComboBox},
    {L"Edit", kAccessKeyEdit},
    {L"SysDateTimePick32", kAccessKeyDateTimePicker},
    {L"SysListView32", kAccessKeyListView},
    {L"ListBox", kAccessKeyListBox},
    {L"ComboBoxEx32", kAccessKeyComboBoxEx},
};

// Static styles: the type in the low five bits, and the bit that shows "&" as it stands.
constexpr std::uint32_t kStaticTypeMask = 0x1F;
constexpr std::uint32_t kStaticNoPrefix = 0x80;
// Text types: left, centre, right, simple, left without word wrap. The others show an image,
// a frame or a rectangle, and their "text" is no label.
constexpr std::uint32_t kStaticTextTypes[] = {0x0, 0x1, 0x2, 0xB, 0xC};

bool SameClass(std::wstring_view a, std::wstring_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
    {
        if (AsciiToLower(a[i]) != AsciiToLower(b[i]))
            return false;
    }
    return true;
}

int ButtonKind(std::uint32_t style)
{
    if ((style & 7) == 7)
        return kAccessKeyGroupBox;
    if ((style & 9) == 9)
        return kAccessKeyRadioButton;
    if ((style & 2) != 0)
        return kAccessKeyCheckBox;
    return kAccessKeyPushButton;
}

int StaticKind(std::uint32_t style)
{
    if ((style & kStaticNoPrefix) != 0)
        return kAccessKeyOther;
    for (const std::uint32_t type : kStaticTextTypes)
    {
        if ((style & kStaticTypeMask) == type)
            return kAccessKeyStatic;
    }
    return kAccessKeyOther;
}

} // namespace

int GetAccessKeyKind(std::wstring_view className, std::uint32_t style) noexcept
{
    if (SameClass(className, L"Button"))
        return ButtonKind(style);
    if (SameClass(className, L"Static"))
        return StaticKind(style);
    for (const KindByClass& row : kKindsByClass)
    {
        if (SameClass(className, row.className))
            return row.kind;
    }
    return kAccessKeyOther;
}

bool IsAccessKeyTextKind(int kind) noexcept
{
    return (kind >= kAccessKeyPushButton && kind <= kAccessKeyRadioButton) || kind == kAccessKeyStatic;
}

bool IsLabelledAccessKeyKind(int kind) noexcept
{
    return kind == kAccessKeyComboBox || kind == kAccessKeyEdit ||
           (kind >= kAccessKeyDateTimePicker && kind <= kAccessKeyComboBoxEx);
}

void AccessKeyControl::SetTexts(const std::wstring& text)
{
    oldText = text;
    newText = text;
}

void AccessKeyControl::SetNewTextAndKey(const std::wstring& text, const std::wstring& newKey)
{
    newText = text;
    key = newKey;
    flags |= kAccessKeyTextSet;
}
