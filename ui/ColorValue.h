#pragma once

// Colours of the mark-up font tags: "r,g,b", "#RRGGBB" or a colour name, as a Windows colour value
// (red in the low byte, then green, then blue).

#include <cstdint>
#include <string>
#include <string_view>

/// A Windows colour value: 0x00BBGGRR.
using ColorRef = std::uint32_t;

/// Returns the colour value of three components.
constexpr ColorRef Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return ColorRef{red} | (ColorRef{green} << 8) | (ColorRef{blue} << 16);
}

/// One row of the colour-name table.
struct ColorNameInfo {
    ColorRef color;
    const wchar_t* name;
};

/// Number of rows in ColorNameTable.
inline constexpr int kColorNameCount = 140;

/// The colour names in alphabetical order, one name per colour but for Aqua/Cyan and Fuchsia/Magenta.
extern const ColorNameInfo ColorNameTable[kColorNameCount];

class CColorValue {
public:
    /// Black.
    CColorValue() noexcept = default;
    /// The colour of a text in any of the three notations (black when it fits none).
    explicit CColorValue(std::wstring_view text) noexcept { Parse(text); }
    /// The colour value as it is.
    explicit CColorValue(ColorRef color) noexcept : m_color(color) {}
    virtual ~CColorValue() = default;
    CColorValue(const CColorValue&) = default;
    CColorValue& operator=(const CColorValue&) = default;

    ColorRef GetColor() const noexcept { return m_color; }
    void SetColor(ColorRef color) noexcept { m_color = color; }

    /// Sets the colour from "r,g,b" (any comma decides), "#RRGGBB" (exactly seven characters) or a
    /// name of the table (ASCII case ignored); black for anything else.
    void Parse(std::wstring_view text) noexcept;
    /// Sets the colour from "#RRGGBB" only (the hash first, seven characters); else black.
    CColorValue& ParseHex(std::wstring_view text) noexcept;
    /// Sets the colour from a name of the table only; else black.
    void ParseName(std::wstring_view text) noexcept;

    /// Returns the colour as "#RRGGBB" with upper-case digits.
    std::wstring FormatHex() const;
    /// Returns the name of the first row with this colour, "Black" when no row has it.
    std::wstring GetColorName() const;

private:
    ColorRef m_color = 0;
};
