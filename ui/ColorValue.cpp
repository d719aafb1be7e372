#include "ui/ColorValue.h"

#include "ui/DecimalText.h"

#include <cstddef>
#include <cstdio>

const ColorNameInfo ColorNameTable[kColorNameCount] = {
    {Rgb(0xF0, 0xF8, 0xFF), L"AliceBlue"},
    {Rgb(0xFA, 0xEB, 0xD7), L"AntiqueWhite"},
    {Rgb(0x00, 0xFF, 0xFF), L"Aqua"},
    {Rgb(0x7F, 0xFF, 0xD4), L"Aquamarine"},
    {Rgb(0xF0, 0xFF, 0xFF), L"Azure"},
    {Rgb(0xF5, 0xF5, 0xDC), L"Beige"},
    {Rgb(0xFF, 0xE4, 0xC4), L"Bisque"},
    {Rgb(0x00, 0x00, 0x00), L"Black"},
    {Rgb(0xFF, 0xFF, 0xCD), L"BlanchedAlmond"},
    {Rgb(0x00, 0x00, 0xFF), L"Blue"},
    {Rgb(0x8A, 0x2B, 0xE2), L"BlueViolet"},
    {Rgb(0xA5, 0x2A, 0x2A), L"Brown"},
    {Rgb(0xDE, 0xB8, 0x87), L"Burlywood"},
    {Rgb(0x5F, 0x9E, 0xA0), L"CadetBlue"},
    {Rgb(0x7F, 0xFF, 0x00), L"Chartreuse"},
    {Rgb(0xD2, 0x69, 0x1E), L"Chocolate"},
    {Rgb(0xFF, 0x7F, 0x50), L"Coral"},
    {Rgb(0x64, 0x95, 0xED), L"CornflowerBlue"},
    {Rgb(0xFF, 0xF8, 0xDC), L"Cornsilk"},
    {Rgb(0xDC, 0x14, 0x3C), L"Crimson"},
    {Rgb(0x00, 0xFF, 0xFF), L"Cyan"},
    {Rgb(0x00, 0x00, 0x8B), L"DarkBlue"},
    {Rgb(0x00, 0x8B, 0x8B), L"DarkCyan"},
    {Rgb(0xB8, 0x86, 0x0B), L"DarkGoldenRod"},
    {Rgb(0xA9, 0xA9, 0xA9), L"DarkGray"},
    {Rgb(0x00, 0x64, 0x00), L"DarkGreen"},
    {Rgb(0xBD, 0xB7, 0x6B), L"DarkKhaki"},
    {Rgb(0x8B, 0x00, 0x8B), L"DarkMagenta"},
    {Rgb(0x55, 0x6B, 0x2F), L"DarkOliveGreen"},
    {Rgb(0xFF, 0x8C, 0x00), L"DarkOrange"},
    {Rgb(0x99, 0x32, 0xCC), L"DarkOrchid"},
    {Rgb(0x8B, 0x00, 0x00), L"DarkRed"},
    {Rgb(0xE9, 0x96, 0x7A), L"DarkSalmon"},
    {Rgb(0x8F, 0xBC, 0x8F), L"DarkSeaGreen"},
    {Rgb(0x48, 0x3D, 0x8B), L"DarkSlateBlue"},
    {Rgb(0x2F, 0x4F, 0x4F), L"DarkSlateGray"},
    {Rgb(0x00, 0xCE, 0xD1), L"DarkTurquoise"},
    {Rgb(0x94, 0x00, 0xD3), L"DarkViolet"},
    {Rgb(0xFF, 0x14, 0x93), L"DeepPink"},
    {Rgb(0x00, 0xBF, 0xFF), L"DeepSkyBlue"},
    {Rgb(0x69, 0x69, 0x69), L"DimGray"},
    {Rgb(0x1E, 0x90, 0xFF), L"DodgerBlue"},
    {Rgb(0xB2, 0x22, 0x22), L"FireBrick"},
    {Rgb(0xFF, 0xFA, 0xF0), L"FloralWhite"},
    {Rgb(0x22, 0x8B, 0x22), L"ForestGreen"},
    {Rgb(0xFF, 0x00, 0xFF), L"Fuchsia"},
    {Rgb(0xDC, 0xDC, 0xDC), L"Gainsboro"},
    {Rgb(0xF8, 0xF8, 0xFF), L"GhostWhite"},
    {Rgb(0xFF, 0xD7, 0x00), L"Gold"},
    {Rgb(0xDA, 0xA5, 0x20), L"GoldenRod"},
    {Rgb(0x7F, 0x7F, 0x7F), L"Gray"},
    {Rgb(0x00, 0x80, 0x00), L"Green"},
    {Rgb(0xAD, 0xFF, 0x2F), L"GreenYellow"},
    {Rgb(0xF0, 0xFF, 0xF0), L"HoneyDew"},
    {Rgb(0xFF, 0x69, 0xB4), L"HotPink"},
    {Rgb(0xCD, 0x5C, 0x5C), L"IndianRed"},
    {Rgb(0x4B, 0x00, 0x82), L"Indigo"},
    {Rgb(0xFF, 0xFF, 0xF0), L"Ivory"},
    {Rgb(0xF0, 0xE6, 0x8C), L"Khaki"},
    {Rgb(0xE6, 0xE6, 0xFA), L"Lavender"},
    {Rgb(0xFF, 0xF0, 0xF5), L"LavenderBlush"},
    {Rgb(0x7C, 0xFC, 0x00), L"Lawngreen"},
    {Rgb(0xFF, 0xFA, 0xCD), L"LemonChiffon"},
    {Rgb(0xAD, 0xD8, 0xE6), L"LightBlue"},
    {Rgb(0xF0, 0x80, 0x80), L"LightCoral"},
    {Rgb(0xE0, 0xFF, 0xFF), L"LightCyan"},
    {Rgb(0xFA, 0xFA, 0xD2), L"LightGoldenRodYellow"},
    {Rgb(0x90, 0xEE, 0x90), L"LightGreen"},
    {Rgb(0xD3, 0xD3, 0xD3), L"LightGrey"},
    {Rgb(0xFF, 0xB6, 0xC1), L"LightPink"},
    {Rgb(0xFF, 0xA0, 0x7A), L"LightSalmon"},
    {Rgb(0x20, 0xB2, 0xAA), L"LightSeaGreen"},
    {Rgb(0x87, 0xCE, 0xFA), L"LightSkyBlue"},
    {Rgb(0x77, 0x88, 0x99), L"LightSlateGray"},
    {Rgb(0xB0, 0xC4, 0xDE), L"LightSteelBlue"},
    {Rgb(0xFF, 0xFF, 0xE0), L"LightYellow"},
    {Rgb(0x00, 0xFF, 0x00), L"Lime"},
    {Rgb(0x32, 0xCD, 0x32), L"LimeGreen"},
    {Rgb(0xFA, 0xF0, 0xE6), L"Linen"},
    {Rgb(0xFF, 0x00, 0xFF), L"Magenta"},
    {Rgb(0x80, 0x00, 0x00), L"Maroon"},
    {Rgb(0x66, 0xCD, 0xAA), L"MediumAquamarine"},
    {Rgb(0x00, 0x00, 0xCD), L"MediumBlue"},
    {Rgb(0xBA, 0x55, 0xD3), L"MediumOrchid"},
    {Rgb(0x93, 0x70, 0xDB), L"MediumPurple"},
    {Rgb(0x3C, 0xB3, 0x71), L"MediumSeaGreen"},
    {Rgb(0x7B, 0x68, 0xEE), L"MediumSlateBlue"},
    {Rgb(0x00, 0xFA, 0x9A), L"MediumSpringGreen"},
    {Rgb(0x48, 0xD1, 0xCC), L"MediumTurquoise"},
    {Rgb(0xC7, 0x15, 0x85), L"MediumVioletRed"},
    {Rgb(0x19, 0x19, 0x70), L"MidnightBlue"},
    {Rgb(0xF5, 0xFF, 0xFA), L"MintCream"},
    {Rgb(0xFF, 0xE4, 0xE1), L"MistyRose"},
    {Rgb(0xFF, 0xE4, 0xB5), L"Moccasin"},
    {Rgb(0xFF, 0xDE, 0xAD), L"NavajoWhite"},
    {Rgb(0x00, 0x00, 0x80), L"Navy"},
    {Rgb(0xFD, 0xF5, 0xE6), L"OldLace"},
    {Rgb(0x80, 0x80, 0x00), L"Olive"},
    {Rgb(0x6B, 0x8E, 0x23), L"OliveDrab"},
    {Rgb(0xFF, 0xA5, 0x00), L"Orange"},
    {Rgb(0xFF, 0x45, 0x00), L"OrangeRed"},
    {Rgb(0xDA, 0x70, 0xD6), L"Orchid"},
    {Rgb(0xEE, 0xE8, 0xAA), L"PaleGoldenRod"},
    {Rgb(0x98, 0xFB, 0x98), L"PaleGreen"},
    {Rgb(0xAF, 0xEE, 0xEE), L"PaleTurquoise"},
    {Rgb(0xDB, 0x70, 0x93), L"PaleVioletRed"},
    {Rgb(0xFF, 0xEF, 0xD5), L"PapayaWhip"},
    {Rgb(0xFF, 0xDA, 0xB9), L"PeachPuff"},
    {Rgb(0xCD, 0x85, 0x3F), L"Peru"},
    {Rgb(0xFF, 0xC0, 0xCB), L"Pink"},
    {Rgb(0xDD, 0xA0, 0xDD), L"Plum"},
    {Rgb(0xB0, 0xE0, 0xE6), L"PowderBlue"},
    {Rgb(0x80, 0x00, 0x80), L"Purple"},
    {Rgb(0xFF, 0x00, 0x00), L"Red"},
    {Rgb(0xBC, 0x8F, 0x8F), L"RosyBrown"},
    {Rgb(0x41, 0x69, 0xE1), L"RoyalBlue"},
    {Rgb(0x8B, 0x45, 0x13), L"SaddleBrown"},
    {Rgb(0xFA, 0x80, 0x72), L"Salmon"},
    {Rgb(0xF4, 0xA4, 0x60), L"SandyBrown"},
    {Rgb(0x2E, 0x8B, 0x57), L"SeaGreen"},
    {Rgb(0xFF, 0xF5, 0xEE), L"SeaShell"},
    {Rgb(0xA0, 0x52, 0x2D), L"Sienna"},
    {Rgb(0xC0, 0xC0, 0xC0), L"Silver"},
    {Rgb(0x87, 0xCE, 0xEB), L"SkyBlue"},
    {Rgb(0x6A, 0x5A, 0xCD), L"SlateBlue"},
    {Rgb(0x70, 0x80, 0x90), L"SlateGray"},
    {Rgb(0xFF, 0xFA, 0xFA), L"Snow"},
    {Rgb(0x00, 0xFF, 0x7F), L"SpringGreen"},
    {Rgb(0x46, 0x82, 0xB4), L"SteelBlue"},
    {Rgb(0xD2, 0xB4, 0x8C), L"Tan"},
    {Rgb(0x00, 0x80, 0x80), L"Teal"},
    {Rgb(0xD8, 0xBF, 0xD8), L"Thistle"},
    {Rgb(0xFF, 0x63, 0x47), L"Tomato"},
    {Rgb(0x40, 0xE0, 0xD0), L"Turquoise"},
    {Rgb(0xEE, 0x82, 0xEE), L"Violet"},
    {Rgb(0xF5, 0xDE, 0xB3), L"Wheat"},
    {Rgb(0xFF, 0xFF, 0xFF), L"White"},
    {Rgb(0xF5, 0xF5, 0xF5), L"WhiteSmoke"},
    {Rgb(0xFF, 0xFF, 0x00), L"Yellow"},
    {Rgb(0x8B, 0xCD, 0x32), L"YellowGreen"},
};

namespace {
int HexDigit(wchar_t c)
{
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (c >= L'a' && c <= L'f')
        return c - L'a' + 10;
    if (c >= L'A' && c <= L'F')
        return c - L'A' + 10;
    return -1;
}

// The low byte of a pair as the C library's unsigned base-16 conversion reads it: white space, a
// sign (a minus negates), digits up to the first other character.
std::uint8_t HexComponent(std::wstring_view pair)
{
    std::size_t at = 0;
    while (at < pair.size() && IsCSpace(pair[at]))
        ++at;
    bool negative = false;
    if (at < pair.size() && (pair[at] == L'+' || pair[at] == L'-'))
        negative = pair[at++] == L'-';
    unsigned value = 0;
    for (; at < pair.size() && HexDigit(pair[at]) >= 0; ++at)
        value = value * 16 + static_cast<unsigned>(HexDigit(pair[at]));
    return static_cast<std::uint8_t>(negative ? 0u - value : value);
}

// "#RRGGBB" from the first hash on, each pair cut at the end of the text.
ColorRef HexColor(std::wstring_view text, std::size_t hash)
{
    std::uint8_t parts[3] = {};
    for (std::size_t i = 0; i < 3; ++i)
    {
        const std::size_t from = hash + 1 + 2 * i;
        parts[i] = from < text.size() ? HexComponent(text.substr(from, 2)) : 0;
    }
    return Rgb(parts[0], parts[1], parts[2]);
}

bool EqualIgnoringAsciiCase(std::wstring_view a, const wchar_t* b)
{
    std::size_t i = 0;
    for (; i < a.size() && b[i] != L'\0'; ++i)
    {
        wchar_t x = a[i];
        wchar_t y = b[i];
        if (x >= L'A' && x <= L'Z')
            x = static_cast<wchar_t>(x - L'A' + L'a');
        if (y >= L'A' && y <= L'Z')
            y = static_cast<wchar_t>(y - L'A' + L'a');
        if (x != y)
            return false;
    }
    return i == a.size() && b[i] == L'\0';
}

ColorRef NamedColor(std::wstring_view text)
{
    for (const ColorNameInfo& row : ColorNameTable)
    {
        if (EqualIgnoringAsciiCase(text, row.name))
            return row.color;
    }
    return 0;
}

constexpr std::size_t kHexLength = 7;
} // namespace

void CColorValue::Parse(std::wstring_view text) noexcept
{
    m_color = 0;
    const std::size_t comma = text.find(L',');
    if (comma != std::wstring_view::npos)
    {
        const std::size_t second = text.find(L',', comma + 1);
        const auto component = [](std::wstring_view number) {
            return static_cast<std::uint8_t>(static_cast<std::uint32_t>(ReadSignedDecimal(number)) & 0xFF);
        };
        m_color = Rgb(component(text), component(text.substr(comma + 1)),
                      second != std::wstring_view::npos ? component(text.substr(second + 1)) : 0);
        return;
    }
    const std::size_t hash = text.find(L'#');
    if (hash != std::wstring_view::npos)
    {
        if (text.size() == kHexLength)
            m_color = HexColor(text, hash);
        return;
    }
    m_color = NamedColor(text);
}

CColorValue& CColorValue::ParseHex(std::wstring_view text) noexcept
{
    m_color = text.size() == kHexLength && text.front() == L'#' ? HexColor(text, 0) : 0;
    return *this;
}

void CColorValue::ParseName(std::wstring_view text) noexcept
{
    m_color = NamedColor(text);
}

std::wstring CColorValue::FormatHex() const
{
    wchar_t text[8] = {};
    std::swprintf(text, std::size(text), L"#%02X%02X%02X", m_color & 0xFF, (m_color >> 8) & 0xFF,
                  (m_color >> 16) & 0xFF);
    return text;
}

std::wstring CColorValue::GetColorName() const
{
    for (const ColorNameInfo& row : ColorNameTable)
    {
        if (row.color == m_color)
            return row.name;
    }
    return L"Black";
}
