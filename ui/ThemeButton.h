#pragma once

// The kit's owner-drawn push or toggle button: an optional image (from bitmaps with a mask colour, or
// from icons) and its window text, drawn through the shared theme back-end so that it looks like a
// visual-styles button when styles are active and like a classic button otherwise. Hot under the
// mouse when themed, follows the dialog's default-button changes, turns Enter into a click and hands
// every click to its parent as a command.

#include "framework/Button.h"
#include "framework/ImageList.h"
#include "framework/MessageMap.h"

#include <windows.h>

class CThemeButton : public CButton {
    DECLARE_DYNAMIC(CThemeButton)
    DECLARE_MESSAGE_MAP()

public:
    /// Kinds of button.
    enum Kind : int { kPushButton = 0, kToggleButton = 1 };

    explicit CThemeButton(int kind = kPushButton);
    ~CThemeButton() override;

    /// Replaces the image by the module's bitmap (and a disabled one unless 0), pixels of mask colour
    /// transparent. FALSE for bitmap id 0 (no image then) and when a bitmap cannot be loaded.
    BOOL SetBitmaps(UINT bitmapId, UINT disabledBitmapId, int width, int height, COLORREF mask);
    /// SetBitmaps without a disabled bitmap.
    BOOL SetBitmap(UINT bitmapId, int width, int height, COLORREF mask);
    /// Replaces the image by the module's icons (the size nearest height x height); TRUE when added.
    BOOL SetIcons(UINT iconId, UINT disabledIconId, int width, int height);
    /// SetIcons without a disabled icon.
    BOOL SetIcon(UINT iconId, int width, int height);

    /// Sets a toggle button's state and repaints.
    void SetCheck(BOOL check);
    BOOL GetCheck() const noexcept { return m_checked; }
    /// Makes this the dialog's default button (or not); returns the previous flag.
    BOOL SetDefault(BOOL isDefault);
    BOOL MakeDefault() { return SetDefault(TRUE); }

    /// Each returns the previous value.
    int SetImageInset(int pixels);
    int SetImageGap(int pixels);
    void SetImageOnRight(BOOL onRight);
    void SetHideCrampedText(BOOL hide);
    void SetKind(int kind) noexcept { m_kind = kind; }
    /// Text shown in high-contrast mode when the window text is empty.
    void SetCaptionStringId(UINT id) noexcept { m_captionStringId = id; }

    /// Paints the button at once, without waiting for WM_PAINT.
    void RedrawNow();
    /// Leaves the hot state, repainting at once.
    void ClearHot();

    /// Turns Enter on the button into a click.
    BOOL PreTranslateMessage(MSG* msg) override;
    void DrawItem(LPDRAWITEMSTRUCT item) override;

protected:
    void OnMouseMove(UINT flags, CPoint point);
    void OnActivate(UINT state, CWnd* other, BOOL minimized);
    void OnEnable(BOOL enable);
    void OnCancelMode();
    void OnSysColorChange();
    void OnMouseLeave();
    void OnDestroy();
    UINT OnGetDlgCode();
    LRESULT OnSetStyle(WPARAM style, LPARAM redraw);
    void OnClicked();

    BOOL IsOwnerDrawn() const;
    void PaintHighContrast(HDC dc, RECT& item, int drawState, const CString& text);
    /// Marks the whole button for repainting once its window exists.
    void RedrawIfCreated();

    int m_imageInset = 4;
    int m_imageGap = 8;
    CImageList m_images;
    BOOL m_default = FALSE;
    BOOL m_hot = FALSE;
    BOOL m_checked = FALSE;
    BOOL m_themed = FALSE;
    BOOL m_imageOnRight = FALSE;
    int m_kind;
    BOOL m_hideCrampedText = FALSE;
    bool m_highContrast = false;
    UINT m_captionStringId = 0;
    // The button had the focus when the system cancelled its modes, as it does before disabling it.
    bool m_focusedAtCancelMode = false;
};
