// The mark-up static control's dialect and its colours: a layout keeps its lines and links inside
// what the text gave, colours written out read back as the same colour, and a topic rewrite is
// done once and for all.

#include "FuzzInput.h"

#include "ui/ColorValue.h"
#include "ui/MarkupLayout.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace {
void CheckColor(const std::wstring& text)
{
    CColorValue color(text);
    FUZZ_CHECK(color.GetColor() <= 0xFFFFFF);
    CColorValue again;
    again.ParseHex(color.FormatHex());
    FUZZ_CHECK(again.GetColor() == color.GetColor());
    again.Parse(color.FormatHex());
    FUZZ_CHECK(again.GetColor() == color.GetColor());
    const std::wstring name = color.GetColorName();
    CColorValue named;
    named.ParseName(name);
    // The name is the colour's own, or "Black" when no row has the colour.
    FUZZ_CHECK(named.GetColor() == color.GetColor() || name == L"Black");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The first two bytes size the control; the rest is its text.
    MarkupRect client;
    if (size >= 2)
    {
        client.right = 20 + data[0] * 4;
        client.bottom = 20 + data[1] * 4;
        data += 2;
        size -= 2;
    }
    const std::wstring text = WideFromBytes(data, size);
    const MarkupMeasure measure = [](std::wstring_view run, const MarkupFont& font) {
        const int width = static_cast<int>(run.size()) * (font.bold ? 7 : 6);
        return MarkupSize{width, 12 + static_cast<int>(static_cast<std::uint32_t>(font.height) % 8)};
    };
    const MarkupPicture picture = LayOutMarkup(text, MarkupStyle{}, client, measure);
    FUZZ_CHECK(picture.links.size() <= picture.lines.size());
    for (const MarkupLine& line : picture.lines)
    {
        FUZZ_CHECK(line.font.face.size() <= 31);
        FUZZ_CHECK(line.x >= client.left && line.y >= client.top);
        FUZZ_CHECK(line.text.size() <= text.size());
        FUZZ_CHECK(line.textColor <= 0xFFFFFF && line.backColor <= 0xFFFFFF);
    }
    for (const MarkupLink& link : picture.links)
    {
        FUZZ_CHECK(link.rect.right >= link.rect.left && link.rect.bottom >= link.rect.top);
        FUZZ_CHECK(link.target.find(L'>') == std::wstring::npos);
        FUZZ_CHECK(text.find(link.target) != std::wstring::npos);
    }

    const auto none = [](std::int32_t) { return std::optional<std::wstring>(); };
    FUZZ_CHECK(RewriteWebLinkTopics(text, none) == text);
    const auto page = [](std::int32_t topic) {
        return std::optional<std::wstring>(L"http://x/" + std::to_wstring(topic));
    };
    const std::wstring rewritten = RewriteWebLinkTopics(text, page);
    FUZZ_CHECK(RewriteWebLinkTopics(rewritten, page) == rewritten);

    CheckColor(text);
    return 0;
}
