#pragma once

// CHyperLinkButton: a push button that looks and acts like a link: its text underlined in the link
// colour (visited and hover colours too), a hand cursor, a tooltip with the URL, its window fitted
// to the text, and the URL opened when it is clicked.

#include "framework/Button.h"
#include "ui/LinkControl.h"

class CHyperLinkButton : public CLinkWindow<CButton> {
    DECLARE_DYNAMIC(CHyperLinkButton)

public:
    CHyperLinkButton() = default;
    ~CHyperLinkButton() override;

    /// Sets the URL of a web-link topic from the module's web-link class; on failure the control
    /// has no link (no URL, no tooltip text) and the answer is FALSE.
    BOOL SetWebLink(long topicId, const wchar_t* language);
    /// Sets the BS_ alignment bits that sizing and drawing use.
    void SetTextAlignment(UINT alignment, BOOL redraw = TRUE);
    UINT GetTextAlignment() const noexcept { return m_textAlignment; }

    void DrawItem(LPDRAWITEMSTRUCT item) override;
    /// Fits the window to its text, always starting from the control's first rectangle.
    void SizeToText() override;

protected:
    void PreSubclassWindow() override;

    void OnKillFocus(CWnd* next);
    void OnSetFocus(CWnd* previous);
    /// Lets the parent repaint what lies under the control (the control paints no background).
    void InvalidateUnderlyingArea();

    DECLARE_MESSAGE_MAP()

private:
    UINT m_textAlignment = BS_LEFT | BS_VCENTER;
    RECT m_layoutRect = {};
};
