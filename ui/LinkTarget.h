#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// What a click on a link of the rich-edit link control does.
enum class LinkTargetKind {
    None,          ///< nothing: a window message outside the application range
    WindowMessage, ///< "wndmsg": post a message to the control's parent
    Mail,          ///< "mailto:" or a bare address: open the mail program
    Page,          ///< "http:" or "https:": open the browser
    WebLinkTopic,  ///< "weblinkid:" or a bare number: open the web-link topic
};

/// A link target, classified and with its values read.
struct LinkTarget {
    LinkTargetKind kind = LinkTargetKind::None;
    /// Mail: "mailto:" and the address; Page: the target. Both with their case kept.
    std::wstring address;
    std::int32_t topic = 0;
    std::uint32_t message = 0;
    std::uint32_t wParam = 0;
    std::uint32_t lParam = 0;
};

/// The message a "wndmsg" link posts when it names none (WM_USER + 500).
inline constexpr std::uint32_t DefaultLinkMessage = 0x0400 + 500;

/// Answers whether a message lies in the application range that links may post (WM_USER to 0xBFFF).
constexpr bool IsApplicationMessage(std::uint32_t message)
{
    return message >= 0x0400 && message <= 0xBFFF;
}

/// Classifies a target by its scheme, compared without regard to ASCII case.
LinkTarget ClassifyLinkTarget(std::wstring_view target);
