#pragma once

// CMarkupStatic: a static control that draws its text as mark-up (bold, italic, underline,
// strike-out, font colours, faces and sizes, line breaks and links), wraps it at blanks and opens
// a clicked link.

#include "framework/GdiObject.h"
#include "framework/ImageList.h"
#include "framework/Static.h"
#include "framework/String.h"
#include "ui/MarkupLayout.h"

#include <vector>

class CMarkupStatic : public CStatic {
public:
    /// Starts with the button-face background, the window-text colour and the hand cursor.
    CMarkupStatic();
    ~CMarkupStatic() override;

    /// Sets the background every paint starts from; returns the previous one.
    virtual COLORREF SetBackgroundColor(COLORREF color);
    /// Sets the text colour every paint starts from; returns the previous one.
    virtual COLORREF SetTextColor(COLORREF color);
    /// Opens a link's target: http and https pages in the browser, "mailto:" addresses in the mail
    /// program; anything else opens nothing.
    virtual void OpenLink(const CString& target, int showCommand);

    /// Turns web-link topic tags into links to their pages, then sets the window text.
    void SetMarkupText(const CString& text);

    /// Replaces the hand cursor with a copy of cursor (none: no hand cursor).
    void SetHandCursor(HCURSOR cursor);
    /// Returns the hand cursor, null when there is none.
    HCURSOR GetHandCursor() const noexcept { return m_handCursor.get(); }

    /// Returns the link areas (client coordinates) and targets of the last paint, one per drawn line.
    const std::vector<MarkupLink>& GetLinks() const noexcept { return m_links; }

    /// Draws one run of equally formatted text in the DC's font, wrapped into rect from x on the
    /// line at rect.top; moves rect.top to the run's last line and returns the x where it ends.
    int DrawWrappedRun(CDC* dc, const CString& run, RECT& rect, int x);
    /// Tells whether text holds only blanks and tabs.
    static BOOL IsAllBlank(const CString& text) noexcept;

protected:
    void PreSubclassWindow() override;

    void OnPaint();
    void OnTimer(UINT_PTR id);
    BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
    void OnDestroy();
    void OnClicked();

    DECLARE_MESSAGE_MAP()

private:
    /// The LOGFONT of the window's font, or of the system font when it has none.
    LOGFONTW WindowLogFont() const;
    /// Returns the link area that holds a point in screen coordinates, or null.
    const MarkupLink* LinkAt(POINT screen) const;

    COLORREF m_backgroundColor;
    COLORREF m_textColor;
    CFont m_drawingFont;
    /// The areas of the drawn links, as the last paint left them.
    std::vector<MarkupLink> m_links;
    BOOL m_timerRunning = FALSE;
    BOOL m_overLink = FALSE;
    CIconHandle m_handCursor;
    HCURSOR m_savedCursor = nullptr;
};
