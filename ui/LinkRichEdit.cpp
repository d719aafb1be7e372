#include "ui/LinkRichEdit.h"

#include "advertising/OpenUrlWin.h"
#include "application/ModuleLanguage.h"
#include "framework/MessageMap.h"
#include "ui/LinkTarget.h"

#include <richedit.h>
#include <windowsx.h>

namespace {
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
    SetReadOnly(TRUE);
    // A parent without a font answers null, which the control takes as the system font.
    if (CWnd* parent = GetParent())
        SendMessage(WM_SETFONT, parent->SendMessage(WM_GETFONT), TRUE);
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
            const auto first = static_cast<long>(effect.start);
            AddEffects(first, first + static_cast<long>(effect.length), info.mask, info.effects);
        }
    }
    if (kind != LinkTagKind::Link || markup.links.empty())
        return;
    for (const LinkMarkupLink& link : markup.links)
        m_links.try_emplace(static_cast<long>(link.start),
                            LinkEntry{static_cast<long>(link.length), CString(link.target)});
    SetEventMask(GetEventMask() | ENM_LINK);
}

void CLinkRichEdit::AddEffects(long first, long last, DWORD mask, DWORD effects)
{
    // Only the named bits change; whatever else the characters carry is kept.
    CHARFORMATW format{};
    format.dwMask = mask;
    format.dwEffects = effects;
    SetSel(first, last);
    SetSelectionCharFormat(format);
    SetSel(0, 0);
}

int CLinkRichEdit::FindTextFrom(const CString& text, int start)
{
    const long count = GetTextLengthEx();
    if (text.IsEmpty() || start < 0 || start >= count)
        return -1;
    CString shown;
    GetTextRange(0, count, shown);
    return shown.Find(text, start);
}

void CLinkRichEdit::AppendText(const CString& text, DWORD effects)
{
    const long first = GetTextLengthEx();
    SetSel(first, first);
    ReplaceSel(text, FALSE);
    // New characters take the effects of the ones before them; they get exactly the asked ones.
    DWORD mask = 0;
    for (const LinkTagInfo& info : LinkTagTable)
        mask |= info.mask;
    AddEffects(first, GetTextLengthEx(), mask, effects & mask);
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

const CLinkRichEdit::LinkEntry* CLinkRichEdit::FindLink(long position) const
{
    // The link is the one that holds the position; of links inside one another, the innermost,
    // which is the one that starts last.
    for (auto at = m_links.upper_bound(position); at != m_links.begin();)
    {
        --at;
        if (position < at->first + at->second.length)
            return &at->second;
    }
    return nullptr;
}

long CLinkRichEdit::ClickedPosition(const ENLINK& link) const
{
    // Links side by side make one run of link characters, and the notification names the whole
    // run: the character under the pointer tells which of them was clicked.
    POINTL point{GET_X_LPARAM(link.lParam), GET_Y_LPARAM(link.lParam)};
    auto position = static_cast<long>(SendMessage(EM_CHARFROMPOS, 0, reinterpret_cast<LPARAM>(&point)));
    if (position > link.chrg.cpMin)
    {
        // The answer may be the nearest caret position: from the right half of a character, the
        // next one, which can also stand at the start of the next line.
        POINTL start{};
        SendMessage(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&start), position);
        if (start.x > point.x || start.y > point.y)
            --position;
    }
    return position >= link.chrg.cpMin && position < link.chrg.cpMax ? position : link.chrg.cpMin;
}

void CLinkRichEdit::OnLink(NMHDR* header, LRESULT* result)
{
    (void)result;
    const auto* link = reinterpret_cast<const ENLINK*>(header);
    if (link == nullptr || link->msg != WM_LBUTTONUP)
        return;
    const LinkEntry* entry = FindLink(ClickedPosition(*link));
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
