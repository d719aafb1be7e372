#pragma once

// CHelpPopupWnd: the context-help note, a small bordered popup in the tooltip colours with an optional bold heading
// over a word-wrapped body, shown beside the point where help was asked for. Each user-interface thread has its own
// note, made on first use and kept hidden between requests; it goes with the thread's last context-help window, and
// holds a module lock while its window exists.

#include "ui/HelpText.h"

#include "framework/DC.h"
#include "framework/String.h"
#include "framework/Wnd.h"

#include <windows.h>

#include <cstdint>
#include <string>

class CHelpPopupWnd : public CWnd {
    DECLARE_MESSAGE_MAP()

public:
    /// A note without window; in capture mode it is topmost, holds the mouse while shown and hides when deactivated.
    explicit CHelpPopupWnd(BOOL captureMode = FALSE);
    /// The window must be gone: DestroyInstance and ReleaseInstance see to it.
    ~CHelpPopupWnd() override;

    /// Returns the calling thread's note, made on the first call; null only when out of memory.
    static CHelpPopupWnd* GetInstance() noexcept;
    /// Destroys the calling thread's note window directly (DestroyWindow on its handle) and the note.
    static void DestroyInstance() noexcept;
    /// Destroys the calling thread's note window through its object, then the note.
    static void ReleaseInstance() noexcept;

    /// Counts a context-help window of the calling thread; the note lives while one is counted.
    static void AddHelpWindow(HWND window) noexcept;
    /// Forgets a counted context-help window; with the thread's last one the note is destroyed.
    static void RemoveHelpWindow(HWND window) noexcept;

    /// Shows the text (white space at its end removed) 15 pixels right of and below the screen point, making the
    /// window on first use and taking the focus. Always TRUE.
    BOOL ShowText(const std::wstring& text, int x, int y, CDC* dc = nullptr);
    /// Lays the text out (250 pixels wide at most), sizes the window and shows it on the screen.
    void PositionAndShow(int x, int y, const std::wstring& text, CDC* dc);
    /// Cuts the heading off the text (see SplitHelpHeading).
    static std::wstring SplitHeading(std::wstring& text) { return SplitHelpHeading(text); }
    /// Releases the capture (capture mode) and hides the window, which is kept.
    void Hide();
    /// Hides the note on a message that means the user moved on (moving, clicking, typing elsewhere).
    void FilterMessage(const MSG* msg);
    /// Returns the text of the help id from the current help-text resource, empty when there is none.
    std::wstring GetHelpText(std::uint32_t helpId);

    BOOL PreCreateWindow(CREATESTRUCTW& cs) override;
    /// Esc hides the note and is consumed.
    BOOL PreTranslateMessage(MSG* msg) override;

    /// The body of the last note, starting with the blank line after its heading.
    const std::wstring& GetBodyText() const noexcept { return m_bodyText; }
    const std::wstring& GetHeading() const noexcept { return m_heading; }

protected:
    void PostNcDestroy() override;

    void OnPaint();
    void OnLButtonDown(UINT flags, CPoint point);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    void OnKillFocus(CWnd* next);
    void OnActivate(UINT state, CWnd* other, BOOL minimized);
    void OnCaptureChanged(CWnd* capturer);

private:
    std::wstring m_bodyText;
    std::wstring m_heading;
    std::wstring m_headingFace;
    CHelpTextTable m_helpTexts;
    BOOL m_captureMode;
    bool m_holdsModuleLock = false;
};

/// Sets the id of the BINHELP resource that the notes read their texts from (0: none).
void SetHelpTextResourceId(WORD id) noexcept;

/// Finds the symbol of a help id in a definitions file (null: "..\..\VEXO\hlp\Vexo.hm"), looked for as named, then in
/// the program's folder; TRUE and the symbol (empty when the number starts its line) when a line holds the id, else
/// FALSE with the symbol unchanged.
BOOL LookupHelpSymbol(std::uint32_t helpId, CString& symbol, const wchar_t* path = nullptr);
