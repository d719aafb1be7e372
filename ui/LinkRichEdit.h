#pragma once

// CLinkRichEdit: a read-only rich edit that shows the upper-case mark-up dialect (bold, italic,
// underline, strike-out, links) and acts on clicks of its links.

#include "framework/RichEditCtrl.h"
#include "framework/String.h"
#include "ui/LinkMarkup.h"

#include <map>

class CLinkRichEdit : public CRichEditCtrl {
public:
    /// Makes sure the rich edit 2.0 library is loaded; the control starts not focusable.
    CLinkRichEdit();
    ~CLinkRichEdit() override;

    /// Prepares the window: transparent, multi-line, read-only, no tab stop, the parent's font.
    void InitControl();
    /// Shows mark-up: the text without its tags, with their effects and links.
    void SetMarkupText(const CString& text);
    /// Appends text at the end, with the given character effects when they are not 0.
    void AppendText(const CString& text, DWORD effects);
    /// Returns the first character position at or after start where the control holds text, or -1.
    int FindTextFrom(const CString& text, int start);

    /// Lets the control take the focus (it ignores WM_SETFOCUS otherwise).
    void SetFocusable(BOOL focusable) noexcept { m_bFocusable = focusable; }

protected:
    int OnCreate(LPCREATESTRUCT createStruct);
    void OnSetFocus(CWnd* previous);
    void OnLink(NMHDR* header, LRESULT* result);

    DECLARE_MESSAGE_MAP()

private:
    struct LinkEntry {
        long length;
        CString target;
    };

    /// Gives the effects of the parsed mark-up to the shown text, kind by kind in table order.
    void ApplyAllTags(const LinkMarkup& markup);
    /// Gives one kind's effect to its ranges; links also record their targets.
    void ApplyTag(LinkTagKind kind, const LinkMarkup& markup);
    /// ORs effect bits (with their mask bits) into the characters from first to last.
    void AddEffects(long first, long last, DWORD mask, DWORD effects);
    /// Returns the link whose characters hold position, or null.
    const LinkEntry* FindLink(long position) const;
    /// Returns the position of the link character under the pointer of a link notification.
    long ClickedPosition(const ENLINK& link) const;

    BOOL m_bFocusable = FALSE;
    /// Link targets by the character position where the link's text starts.
    std::map<long, LinkEntry> m_links;
};
