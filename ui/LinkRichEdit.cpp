#include "ui/LinkRichEdit.h"

#include "advertising/OpenUrl.h"
#include "framework/MessageMap.h"
#include "language/ModuleLanguage.h"
#include "ui/LinkTarget.h"

#include <richedit.h>

#include <iterator>
#include <string>

namespace
{
/// The first control of the process that takes the focus collapses its selection.
BOOL g_firstFocus = TRUE;
} // namespace

BEGIN_MESSAGE_MAP(CLinkRichEdit, CRichEditCtrl)
    ON_WM_CREATE()
    ON_WM_SETFOCUS()
    ON_NOTIFY_REFLECT(EN_LINK, OnLink)
END_MESSAGE_MAP()

CLinkRichEdit::CLinkRichEdit()
{
    AfxInitRichEdit2();
}

CLinkRichEdit::~CLinkRichEdit() = default;

void CLinkRichEdit::InitControl()
{
    ModifyStyleEx(0, WS_EX_TRANSPARENT);
    ModifyStyle(WS_TABSTOP, ES_MULTILINE);
    SendMessage(EM_SETREADONLY, TRUE, 0);
    // A parent without a font answers null, which the control takes as the system font.
    if (CWnd* parent = GetParent())
        SendMessage(WM_SETFONT, parent->SendMessage(WM_GETFONT, 0, 0), TRUE);
}

void CLinkRichEdit::SetMarkupText(const CString& text)
{
    const LinkMarkup markup = ParseLinkMarkup(text.GetStdString());
    m_links.clear();
    SetWindowText(markup.text.c_str());
    ApplyAllTags(markup);
}

void CLinkRichEdit::ApplyAllTags(const LinkMarkup& markup)
{
    for (std::size_t kind = 0; kind < LinkTagKindCount; ++kind)
        ApplyTag(static_cast<LinkTagKind>(kind), markup);
}

void CLinkRichEdit::ApplyTag(LinkTagKind kind, const LinkMarkup& markup)
{
    const LinkTagInfo& info = GetLinkTagInfo(kind);
    for (const LinkMarkupEffect& effect : markup.effects)
    {
        if (effect.kind == kind)
        {
            const auto first = static_cast<LONG>(effect.start);
            AddEffects(first, first + static_cast<LONG>(effect.length), info.mask, info.effects);
        }
    }
    if (kind != LinkTagKind::Link || markup.links.empty())
        return;
    for (const LinkMarkupLink& link : markup.links)
        m_links.try_emplace(static_cast<LONG>(link.start), LinkEntry{static_cast<LONG>(link.length), CString(link.target)});
    SendMessage(EM_SETEVENTMASK, 0, SendMessage(EM_GETEVENTMASK, 0, 0) | ENM_LINK);
}

LONG CLinkRichEdit::GetCharCount() const
{
    GETTEXTLENGTHEX length{GTL_NUMCHARS | GTL_PRECISE, 1200};
    return static_cast<LONG>(::SendMessageW(m_hWnd, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&length), 0));
}

void CLinkRichEdit::AddEffects(LONG first, LONG last, DWORD mask, DWORD effects)
{
    // Only the named bits change; whatever else the characters carry is kept.
    CHARFORMAT2W format{};
    format.cbSize = sizeof(format);
    format.dwMask = mask;
    format.dwEffects = effects;
    CHARRANGE range{first, last};
    SendMessage(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
    SendMessage(EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    CHARRANGE none{0, 0};
    SendMessage(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&none));
}

int CLinkRichEdit::FindTextFrom(const CString& text, int start)
{
    const LONG count = GetCharCount();
    if (text.IsEmpty() || start < 0 || start >= count)
        return -1;
    std::wstring shown(static_cast<std::size_t>(count) + 1, L'\0');
    TEXTRANGEW range{{0, count}, shown.data()};
    shown.resize(static_cast<std::size_t>(SendMessage(EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range))));
    const std::size_t found = shown.find(text.GetStdString(), static_cast<std::size_t>(start));
    return found == std::wstring::npos ? -1 : static_cast<int>(found);
}

void CLinkRichEdit::AppendText(const CString& text, DWORD effects)
{
    const LONG first = GetCharCount();
    CHARRANGE end{first, first};
    SendMessage(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&end));
    SendMessage(EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.GetString()));
    // New characters take the effects of the ones before them; they get exactly the asked ones.
    DWORD mask = 0;
    for (const LinkTagInfo& info : LinkTagTable)
        mask |= info.mask;
    AddEffects(first, GetCharCount(), mask, effects & mask);
}

int CLinkRichEdit::OnCreate(LPCREATESTRUCT createStruct)
{
    (void)createStruct;
    if (Default() == -1)
        return -1;
    InitControl();
    return 0;
}

void CLinkRichEdit::OnSetFocus(CWnd* previous)
{
    (void)previous;
    if (!m_bFocusable)
        return;
    Default();
    if (g_firstFocus)
    {
        g_firstFocus = FALSE;
        SendMessage(EM_SETSEL, 0, 0);
    }
}

const CLinkRichEdit::LinkEntry* CLinkRichEdit::FindLink(LONG position) const
{
    // The rich edit may report a link from any run of it (a bold word inside a link starts its
    // own run), so the link is the one whose characters hold the position.
    auto after = m_links.upper_bound(position);
    if (after == m_links.begin())
        return nullptr;
    const auto& [start, link] = *std::prev(after);
    return position < start + link.length ? &link : nullptr;
}

void CLinkRichEdit::OnLink(NMHDR* header, LRESULT* result)
{
    (void)result;
    const auto* link = reinterpret_cast<const ENLINK*>(header);
    if (link == nullptr || link->msg != WM_LBUTTONUP)
        return;
    const LinkEntry* entry = FindLink(link->chrg.cpMin);
    if (entry == nullptr)
        return;
    const LinkTarget target = ClassifyLinkTarget(entry->target.GetStdString());
    switch (target.kind)
    {
    case LinkTargetKind::WindowMessage:
        if (HWND parent = ::GetParent(m_hWnd))
            ::PostMessageW(parent, target.message, target.wParam, static_cast<LPARAM>(target.lParam));
        break;
    case LinkTargetKind::Mail:
        OpenURL(target.address.c_str(), SW_SHOW, TRUE);
        break;
    case LinkTargetKind::Page:
        OpenURL(target.address.c_str(), SW_SHOW, FALSE);
        break;
    case LinkTargetKind::WebLinkTopic:
        OpenWebLink(target.topic, CString(GetModuleLanguageCode()));
        break;
    case LinkTargetKind::None:
        break;
    }
}
