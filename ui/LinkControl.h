#pragma once

// What the hyperlink button and the hyperlink static share: the link's target and colours, the
// underlined font, hover tracking, the hand cursor, the tooltip with the URL, following the link
// and the box that tells why it could not be opened.

#include "framework/DC.h"
#include "framework/GdiObject.h"
#include "framework/ImageList.h"
#include "framework/String.h"
#include "framework/ToolTipCtrl.h"
#include "framework/Wnd.h"

#include <windows.h>

class CLinkControl {
public:
    /// Tool id of the control's one tooltip tool.
    static constexpr UINT_PTR kToolId = 1;

    /// The state of a new control that lives in window (not yet attached).
    explicit CLinkControl(CWnd& window);
    CLinkControl(const CLinkControl&) = delete;
    CLinkControl& operator=(const CLinkControl&) = delete;

    // The link.
    const CString& GetURL() const noexcept { return m_url; }
    /// Stores the URL; the caller sizes the window and then calls UpdateToolTipText.
    void StoreURL(const CString& url) { m_url = url; }
    void SetMailLink(BOOL mail) noexcept { m_mail = mail; }
    void SetNotifyId(UINT id) noexcept { m_notifyId = id; }
    /// Notifies the parent with the notify id, or opens the URL; a failure beeps and shows why.
    void FollowLink();
    /// Shows "Unable to open hyperlink:" and the reason for the code, translated.
    static void ShowOpenError(UINT code);

    // Appearance.
    void SetLinkColors(COLORREF link, COLORREF visited, COLORREF hover);
    COLORREF GetLinkColor() const noexcept { return m_linkColor; }
    COLORREF GetVisitedColor() const noexcept { return m_visitedColor; }
    COLORREF GetHoverColor() const noexcept { return m_hoverColor; }
    void SetVisited(BOOL visited);
    BOOL IsVisited() const noexcept { return m_visited; }
    BOOL IsHovering() const noexcept { return m_hovering; }
    /// Stores the flag and, with a window and a font, makes the window's font (un)derlined.
    void SetUnderline(BOOL underline);
    BOOL IsUnderlined() const noexcept { return m_underline; }
    void SetAdjustToFit(BOOL adjust) noexcept { m_adjustToFit = adjust; }
    BOOL IsAdjustToFit() const noexcept { return m_adjustToFit; }
    /// Uses cursor over the control (owned: destroyed with it); none loads the hand cursor.
    void SetHandCursor(HCURSOR cursor, BOOL owned);
    HCURSOR GetHandCursor() const noexcept { return m_handCursor; }
    /// Loads the hand cursor when the control has none.
    void LoadHandCursor();

    // Window set-up.
    /// Takes the caption as URL when there is none, and the URL as caption when there is none.
    void ExchangeUrlAndCaption();
    /// Makes the link font from the window's font, once, and gives it to the window.
    void MakeLinkFont();
    /// Creates the tooltip with one tool over the client area, once.
    void CreateToolTip();
    /// Sets the tooltip's text to the URL.
    void UpdateToolTipText();
    /// Sets the tool's area to the client area.
    void UpdateToolRect();
    /// Measures text in the window's font.
    CSize MeasureText(const CString& text) const;

    // Message handling.
    void RelayEvent(MSG* message) { m_toolTip.RelayEvent(message); }
    /// The display state's colour, transparent background, hollow brush.
    HBRUSH CtlColor(CDC* dc) const;
    BOOL OnSetCursor() const;
    /// Starts hovering with the capture, ends it when the mouse leaves.
    void OnMouseMove(CPoint point);
    /// Ends hovering when the capture went elsewhere.
    void OnCaptureChanged();
    CToolTipCtrl& ToolTip() noexcept { return m_toolTip; }

private:
    void EndHover();
    void RedrawNow();

    CWnd& m_window;
    BOOL m_mail = FALSE;
    UINT m_notifyId = 0;
    COLORREF m_linkColor = RGB(0, 0, 238);
    COLORREF m_visitedColor = RGB(85, 26, 139);
    COLORREF m_hoverColor;
    BOOL m_hovering = FALSE;
    BOOL m_visited = FALSE;
    BOOL m_underline = TRUE;
    BOOL m_adjustToFit = TRUE;
    CString m_url;
    CFont m_linkFont;
    HCURSOR m_handCursor = nullptr;
    CToolTipCtrl m_toolTip;
    BOOL m_cursorOwned = FALSE;
    // Holds the cursor while the control owns it.
    CIconHandle m_ownedCursor;
};

/// Reads the default value of root\subkey into buffer (capacity characters, terminated, cut to
/// fit); returns the error of opening or reading the key, 0 on success.
LONG ReadKeyDefaultString(HKEY root, const wchar_t* subkey, wchar_t* buffer, DWORD capacity) noexcept;

/// The operations both link controls offer over a window class (CButton or CStatic), with the
/// handlers their message maps name. Each control adds how it fits its window to its text.
template <class Base>
class CLinkWindow : public Base {
public:
    CLinkWindow() : m_link(*this) {}

    BOOL PreTranslateMessage(MSG* message) override
    {
        m_link.RelayEvent(message);
        return Base::PreTranslateMessage(message);
    }
    /// Notifies the parent or opens the URL (called on every click).
    virtual void FollowLink() { m_link.FollowLink(); }
    /// Fits the window to its text.
    virtual void SizeToText() = 0;

    /// Sets the URL; with a window, sizes it and shows the URL in the tooltip.
    void SetURL(const CString& url)
    {
        m_link.StoreURL(url);
        if (this->m_hWnd == nullptr)
            return;
        SizeToText();
        m_link.UpdateToolTipText();
    }
    CString GetURL() const { return m_link.GetURL(); }
    void SetMailLink(BOOL mail) noexcept { m_link.SetMailLink(mail); }
    void SetNotifyId(UINT id) noexcept { m_link.SetNotifyId(id); }

    void SetLinkColors(COLORREF link, COLORREF visited, COLORREF hover) { m_link.SetLinkColors(link, visited, hover); }
    COLORREF GetLinkColor() const noexcept { return m_link.GetLinkColor(); }
    COLORREF GetVisitedColor() const noexcept { return m_link.GetVisitedColor(); }
    COLORREF GetHoverColor() const noexcept { return m_link.GetHoverColor(); }
    void SetVisited(BOOL visited) { m_link.SetVisited(visited); }
    BOOL IsVisited() const noexcept { return m_link.IsVisited(); }
    void SetUnderline(BOOL underline) { m_link.SetUnderline(underline); }
    BOOL IsUnderlined() const noexcept { return m_link.IsUnderlined(); }
    void SetAdjustToFit(BOOL adjust)
    {
        m_link.SetAdjustToFit(adjust);
        if (this->m_hWnd != nullptr)
            SizeToText();
    }
    BOOL IsAdjustToFit() const noexcept { return m_link.IsAdjustToFit(); }
    void SetHandCursor(HCURSOR cursor, BOOL owned = FALSE) { m_link.SetHandCursor(cursor, owned); }
    HCURSOR GetHandCursor() const noexcept { return m_link.GetHandCursor(); }
    /// Shows why a link could not be opened.
    static void ShowOpenError(UINT code) { CLinkControl::ShowOpenError(code); }

protected:
    /// The set-up both controls share once their window is attached: URL and caption, the link
    /// font, the size, the hand cursor and the tooltip.
    void PrepareLinkWindow()
    {
        m_link.ExchangeUrlAndCaption();
        m_link.MakeLinkFont();
        SizeToText();
        m_link.LoadHandCursor();
        m_link.CreateToolTip();
    }
    void LoadHandCursor() { m_link.LoadHandCursor(); }

    HBRUSH CtlColor(CDC* dc, UINT) { return m_link.CtlColor(dc); }
    BOOL OnSetCursor(CWnd*, UINT, UINT) { return m_link.OnSetCursor(); }
    void OnMouseMove(UINT, CPoint point)
    {
        this->Default();
        m_link.OnMouseMove(point);
    }
    void OnCaptureChanged(CWnd*)
    {
        this->Default();
        m_link.OnCaptureChanged();
    }
    void OnFontChange()
    {
        this->Default();
        SizeToText();
    }
    void OnClicked() { FollowLink(); }

    CLinkControl m_link;
};
