// Rich-edit mark-up and link targets: every range lies inside the shown text, ranges come in
// order, each link is also a link effect, and a classified target keeps only what its kind allows.

#include "FuzzInput.h"

#include "ui/LinkMarkup.h"
#include "ui/LinkTarget.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {
bool StartsWithNoCase(const std::wstring& text, const wchar_t* prefix)
{
    for (std::size_t i = 0; prefix[i] != 0; ++i)
    {
        if (i >= text.size())
            return false;
        const wchar_t ch = text[i] >= L'A' && text[i] <= L'Z' ? text[i] - L'A' + L'a' : text[i];
        if (ch != prefix[i])
            return false;
    }
    return true;
}

void CheckTarget(const std::wstring& target)
{
    const LinkTarget link = ClassifyLinkTarget(target);
    switch (link.kind)
    {
    case LinkTargetKind::Page:
        FUZZ_CHECK(StartsWithNoCase(link.address, L"http:") || StartsWithNoCase(link.address, L"https:"));
        break;
    case LinkTargetKind::Mail:
        FUZZ_CHECK(StartsWithNoCase(link.address, L"mailto:"));
        break;
    case LinkTargetKind::WindowMessage:
        FUZZ_CHECK(IsApplicationMessage(link.message));
        break;
    case LinkTargetKind::WebLinkTopic:
    case LinkTargetKind::None:
        FUZZ_CHECK(link.address.empty());
        break;
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::wstring markup = WideFromBytes(data, size);
    const LinkMarkup parsed = ParseLinkMarkup(markup);

    // Tags only ever disappear; line breaks become one carriage return each.
    FUZZ_CHECK(parsed.text.size() <= markup.size());
    FUZZ_CHECK(parsed.text.find(L'\n') == std::wstring::npos);

    std::size_t previous = 0;
    for (const LinkMarkupEffect& effect : parsed.effects)
    {
        FUZZ_CHECK(effect.length > 0);
        FUZZ_CHECK(effect.start >= previous);
        FUZZ_CHECK(effect.start <= parsed.text.size() && effect.length <= parsed.text.size() - effect.start);
        previous = effect.start;
    }
    previous = 0;
    for (const LinkMarkupLink& link : parsed.links)
    {
        FUZZ_CHECK(link.length > 0 && link.start >= previous);
        FUZZ_CHECK(link.start <= parsed.text.size() && link.length <= parsed.text.size() - link.start);
        FUZZ_CHECK(!link.target.empty());
        FUZZ_CHECK(link.target.find_first_of(L"\"<>\r\n") == std::wstring::npos);
        const bool alsoEffect = std::any_of(parsed.effects.begin(), parsed.effects.end(), [&](const auto& e) {
            return e.kind == LinkTagKind::Link && e.start == link.start && e.length == link.length;
        });
        FUZZ_CHECK(alsoEffect);
        CheckTarget(link.target);
        previous = link.start;
    }

    // The tag reader on its own, at every opening bracket: a tag never runs past the text.
    for (std::size_t at = markup.find(L'<'); at != std::wstring::npos; at = markup.find(L'<', at + 1))
    {
        std::wstring target;
        const int length = ParseLinkTarget(markup, at, target);
        FUZZ_CHECK(length == -1 || (length > 0 && static_cast<std::size_t>(length) <= markup.size() - at));
        FUZZ_CHECK(length == -1 ? target.empty() : !target.empty());
    }

    // Targets as a host writes them, whatever their form.
    CheckTarget(markup);
    return 0;
}
