/*
 * Draws a push or toggle button from its own state fields and turns clicks and the Enter key into
 * commands for the parent. Setters change a field and invalidate, while hover changes paint at
 * once through RedrawNow; DrawItem is where state, layout and drawing meet. It draws through the
 * shared back-end, which the constructor and destructor keep alive with their counted use, or with
 * plain system calls in high contrast. An owner-drawn button cannot also have the default-button
 * style, so m_default holds that state, OnSetStyle updates it and OnGetDlgCode reports it to the
 * dialog.
 */
#include "ui/ThemeButton.h"

#include "application/TranslatedStringWin.h"
#include "framework/DC.h"
#include "framework/Dialog.h"
#include "framework/GdiObject.h"
#include "framework/ModuleState.h"
#include "ui/ThemeApi.h"
#include "ui/ThemeButtonLayout.h"
#include "ui/ThemeTables.h"

#include <memory>
#include <utility>

namespace {

// The low four bits hold one type number, not separate flags: BS_OWNERDRAW is 11 and
// BS_DEFPUSHBUTTON is 1, so the whole field has to be compared.
constexpr UINT kButtonTypeMask = 0x0000000F;

bool ReadHighContrast() noexcept
{
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof contrast;
    return ::SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
           (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

LayoutRect ToLayout(const RECT& r) noexcept
{
    return {r.left, r.top, r.right, r.bottom};
}

RECT ToRect(const LayoutRect& r) noexcept
{
    return {r.left, r.top, r.right, r.bottom};
}

// The icon of a group resource of the module whose image best matches size x size pixels.
HICON LoadModuleIcon(UINT id, int size) noexcept
{
    HINSTANCE module = AfxGetInstanceHandle();
    HRSRC group = ::FindResourceW(module, MAKEINTRESOURCEW(id), RT_GROUP_ICON);
    HGLOBAL groupData = group != nullptr ? ::LoadResource(module, group) : nullptr;
    auto* directory = groupData != nullptr ? static_cast<BYTE*>(::LockResource(groupData)) : nullptr;
    if (directory == nullptr)
        return nullptr;
    // The group resource only lists the images; this picks the id of the best one, whose bits are
    // a separate RT_ICON resource.
    const int iconId = ::LookupIconIdFromDirectoryEx(directory, TRUE, size, size, LR_DEFAULTCOLOR);
    HRSRC image = iconId != 0 ? ::FindResourceW(module, MAKEINTRESOURCEW(iconId), RT_ICON) : nullptr;
    HGLOBAL imageData = image != nullptr ? ::LoadResource(module, image) : nullptr;
    auto* bits = imageData != nullptr ? static_cast<BYTE*>(::LockResource(imageData)) : nullptr;
    if (bits == nullptr)
        return nullptr;
    // The icon made here is not a shared one, so the caller has to destroy it.
    return ::CreateIconFromResourceEx(bits, ::SizeofResource(module, image), TRUE, 0x00030000, size, size,
                                      LR_DEFAULTCOLOR);
}

} // namespace

IMPLEMENT_DYNAMIC(CThemeButton, CButton)

BEGIN_MESSAGE_MAP(CThemeButton, CButton)
    ON_WM_MOUSEMOVE()
    ON_WM_ACTIVATE()
    ON_WM_ENABLE()
    ON_WM_CANCELMODE()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_MOUSELEAVE()
    ON_WM_DESTROY()
    ON_WM_GETDLGCODE()
    ON_MESSAGE(BM_SETSTYLE, OnSetStyle)
    ON_CONTROL_REFLECT(BN_CLICKED, OnClicked)
END_MESSAGE_MAP()

CThemeButton::CThemeButton(int kind) : m_kind(kind)
{
    AddSharedThemeApiUser();
    m_highContrast = ReadHighContrast();
}

CThemeButton::~CThemeButton()
{
    m_images.DeleteImageList();
    ReleaseSharedThemeApiUser();
}

// Before the window exists there is nothing to redraw, and a null window would mean the desktop.
void CThemeButton::RedrawIfCreated()
{
    if (m_hWnd != nullptr)
        Invalidate();
}

// ---- images ----

BOOL CThemeButton::SetBitmaps(UINT bitmapId, UINT disabledBitmapId, int width, int height, COLORREF mask)
{
    // The old images go first, so a failed load never leaves them showing.
    m_images.DeleteImageList();
    BOOL loaded = FALSE;
    if (bitmapId != 0 && m_images.Create(width, height, ILC_COLOR32 | ILC_MASK, 1, 1))
    {
        m_images.SetBkColor(CLR_NONE);
        const auto add = [&](UINT id) {
            // The image list copies the pixels, so the bitmap is needed only until Add returns.
            CBitmap bitmap;
            return bitmap.Attach(::LoadBitmapW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(id))) &&
                   m_images.Add(static_cast<HBITMAP>(bitmap.GetSafeHandle()), mask) >= 0;
        };
        loaded = add(bitmapId);
        if (!loaded)
            m_images.DeleteImageList(); // a disabled image alone would show as the normal one
        else if (disabledBitmapId != 0)
            loaded = add(disabledBitmapId);
    }
    RedrawIfCreated();
    return loaded;
}

BOOL CThemeButton::SetBitmap(UINT bitmapId, int width, int height, COLORREF mask)
{
    return SetBitmaps(bitmapId, 0, width, height, mask);
}

BOOL CThemeButton::SetIcons(UINT iconId, UINT disabledIconId, int width, int height)
{
    m_images.DeleteImageList();
    BOOL added = FALSE;
    // The height alone sets the size asked for: with 24 x 16, a 16 x 16 icon is loaded for cells
    // 24 pixels wide.
    if (CIconHandle icon(LoadModuleIcon(iconId, height)); icon)
    {
        added = m_images.Create(width, height, ILC_COLOR32 | ILC_MASK, 0, 1);
        if (added && m_images.Add(icon.get()) < 0)
            added = FALSE;
        if (added && disabledIconId != 0)
        {
            CIconHandle disabled(LoadModuleIcon(disabledIconId, height));
            if (!disabled || m_images.Add(disabled.get()) < 0)
                added = FALSE;
        }
    }
    RedrawIfCreated();
    return added;
}

BOOL CThemeButton::SetIcon(UINT iconId, int width, int height)
{
    return SetIcons(iconId, 0, width, height);
}

// ---- state ----

void CThemeButton::SetCheck(BOOL check)
{
    m_checked = check != FALSE;
    RedrawIfCreated();
}

BOOL CThemeButton::SetDefault(BOOL isDefault)
{
    // Read before the dialog is told, because its BM_SETSTYLE can change m_default through
    // OnSetStyle before SendMessage returns.
    const BOOL previous = m_default;
    // Only making the button the default concerns the dialog; the dialog answers with BM_SETSTYLE.
    if (isDefault && m_hWnd != nullptr)
    {
        CWnd* parent = CWnd::FromHandlePermanent(::GetParent(m_hWnd));
        // DM_SETDEFID lies in the WM_USER range, where another kind of window may give the same
        // number its own meaning, so it goes to dialogs only.
        if (parent != nullptr && parent->IsKindOf(RUNTIME_CLASS(CDialog)))
            parent->SendMessage(DM_SETDEFID, static_cast<WPARAM>(GetDlgCtrlID()));
    }
    m_default = isDefault != FALSE;
    RedrawIfCreated();
    return previous;
}

int CThemeButton::SetImageInset(int pixels)
{
    const int previous = m_imageInset;
    m_imageInset = pixels;
    RedrawIfCreated();
    return previous;
}

int CThemeButton::SetImageGap(int pixels)
{
    const int previous = m_imageGap;
    m_imageGap = pixels;
    RedrawIfCreated();
    return previous;
}

void CThemeButton::SetImageOnRight(BOOL onRight)
{
    m_imageOnRight = onRight != FALSE;
    RedrawIfCreated();
}

void CThemeButton::SetHideCrampedText(BOOL hide)
{
    m_hideCrampedText = hide != FALSE;
    RedrawIfCreated();
}

BOOL CThemeButton::IsOwnerDrawn() const
{
    return (GetStyle() & kButtonTypeMask) == BS_OWNERDRAW;
}

// ---- painting ----

void CThemeButton::RedrawNow()
{
    if (m_hWnd == nullptr)
        return;
    // Paints at once on a client DC instead of waiting for WM_PAINT, handing DrawItem a request
    // like the one the system sends to an owner-drawn button.
    CClientDC dc(this);
    CFont* font = GetFont();
    // Declared after dc, so it is destroyed first, while the DC is still held.
    const CSelectObject selectFont(dc.GetSafeHdc(), font != nullptr ? font->GetSafeHandle() : nullptr);
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.itemAction = ODA_SELECT;
    // What the button shows now, so that an immediate paint keeps its focus, pressed and disabled look.
    item.itemState = ODS_DEFAULT;
    if (::GetFocus() == m_hWnd)
        item.itemState |= ODS_FOCUS;
    if (!IsWindowEnabled())
        item.itemState |= ODS_DISABLED;
    if ((SendMessage(BM_GETSTATE) & BST_PUSHED) != 0)
        item.itemState |= ODS_SELECTED;
    item.hwndItem = m_hWnd;
    item.hDC = dc.GetSafeHdc();
    GetClientRect(&item.rcItem);
    DrawItem(&item);
}

void CThemeButton::ClearHot()
{
    // Several messages can end the hover one after another; only the first finds m_hot set and
    // repaints.
    if (!m_hot)
        return;
    m_hot = FALSE;
    RedrawNow();
}

void CThemeButton::PaintHighContrast(HDC dc, RECT& item, int drawState, const CString& text)
{
    // item is the caller's own rectangle: shrinking it by the one-pixel frame also moves the focus
    // rectangle that DrawItem draws afterwards.
    if (drawState == kDrawStateDefault)
    {
        ::FrameRect(dc, &item, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
        ::InflateRect(&item, -1, -1);
    }
    ::SetTextColor(dc, ::GetSysColor(COLOR_WINDOWTEXT));
    ::DrawFrameControl(dc, &item, DFC_BUTTON, DFCS_BUTTONPUSH | (drawState == kDrawStatePressed ? DFCS_PUSHED : 0));
    CString shown = text;
    // Images are not drawn in high contrast, so a button without window text shows this string
    // instead of an empty face.
    if (shown.IsEmpty() && m_captionStringId != 0)
        LoadTranslatedString(shown, m_captionStringId);
    if (!shown.IsEmpty())
    {
        ::SetBkMode(dc, TRANSPARENT);
        RECT area = item;
        ::DrawTextW(dc, shown.GetString(), shown.GetLength(), &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}

void CThemeButton::DrawItem(LPDRAWITEMSTRUCT item)
{
    if (m_hWnd == nullptr || item == nullptr)
        return;
    RECT rect = item->rcItem;
    HDC dc = item->hDC;

    ThemeButtonPaintFlags flags;
    flags.isDefault = m_default != FALSE;
    flags.selected = (item->itemState & ODS_SELECTED) != 0;
    // Only the toggle kind shows its check; a button of another kind can hold m_checked without
    // looking checked.
    flags.toggleChecked = m_kind == kToggleButton && m_checked;
    flags.hot = m_hot != FALSE;
    flags.disabled = (item->itemState & ODS_DISABLED) != 0;
    const int drawState = ComputeThemeButtonDrawState(flags);

    // Measured and drawn in the button's own font.
    CFont* font = GetFont();
    const CSelectObject selectFont(dc, font != nullptr ? font->GetSafeHandle() : nullptr);

    CString text;
    GetWindowText(text);
    ThemeButtonLayoutInput in;
    in.client = ToLayout(rect);
    IMAGEINFO image{};
    // The tests run left to right, so image is filled only for a list that has one. Image 0 gives
    // the size for both looks, since all cells of an image list are equally large.
    in.hasImage = !m_highContrast && m_images.GetImageCount() > 0 && m_images.GetImageInfo(0, &image);
    if (in.hasImage)
        in.image = {image.rcImage.right - image.rcImage.left, image.rcImage.bottom - image.rcImage.top};
    in.hasText = !text.IsEmpty();
    if (in.hasText)
    {
        RECT extent{0, 0, 0, 0};
        ::DrawTextW(dc, text.GetString(), text.GetLength(), &extent, DT_CALCRECT);
        in.text = {extent.right - extent.left, extent.bottom - extent.top};
    }
    in.inset = m_imageInset;
    in.gap = m_imageGap;
    in.imageOnRight = m_imageOnRight != FALSE;
    in.hideCrampedText = m_hideCrampedText != FALSE;
    const ThemeButtonLayout layout = LayOutThemeButton(in);
    const DWORD format = DT_VCENTER | (m_imageOnRight ? DT_RIGHT : 0);

    if (m_highContrast)
    {
        PaintHighContrast(dc, rect, drawState, text);
    }
    else
    {
        CThemeApi* api = GetSharedThemeApi();
        const std::unique_ptr<CThemeDrawer> drawer =
            api != nullptr ? api->CreateDrawer(m_hWnd, kThemeClassPushButton) : nullptr;
        // Without a drawer the paint ends here, focus rectangle included, and m_themed keeps the
        // value of the last paint.
        if (!drawer)
            return;
        // OnMouseMove reads this, so whether the button lights up under the mouse follows what the
        // last paint found.
        m_themed = drawer->IsThemed(m_hWnd);
        if (dc != nullptr)
            drawer->PaintBackground(dc, drawState, &rect, &rect);
        if (in.hasImage)
        {
            const RECT imageRect = ToRect(layout.image);
            drawer->PaintIcon(dc, drawState, &imageRect, m_images.GetSafeHandle());
        }
        if (layout.showText)
        {
            const RECT textRect = ToRect(layout.text);
            drawer->PaintText(dc, drawState, text.GetString(), -1, format, 0, &textRect);
        }
    }

    // DrawFocusRect inverts pixels, so it comes last, over the finished face; a second call at the
    // same place would wipe it out again.
    if ((item->itemState & ODS_FOCUS) != 0 && (item->itemState & ODS_DISABLED) == 0)
    {
        ::SetBkColor(dc, RGB(255, 255, 255));
        const int inset = FocusRectInset(rect.right - rect.left, rect.bottom - rect.top);
        ::InflateRect(&rect, -inset, -inset);
        ::DrawFocusRect(dc, &rect);
    }
}

// ---- messages ----

BOOL CThemeButton::PreTranslateMessage(MSG* msg)
{
    // Enter presses the focused button itself. Code 0 is BN_CLICKED and lParam names this button,
    // so the framework hands the command back to OnClicked, and a toggle button flips as it does
    // on a click.
    if (msg != nullptr && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN && msg->hwnd == m_hWnd)
    {
        HWND parent = ::GetParent(m_hWnd);
        if (parent != nullptr && ::IsWindow(parent))
            ::SendMessageW(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), 0), reinterpret_cast<LPARAM>(m_hWnd));
        // Reported as handled, so the dialog does not press its default button as well.
        return TRUE;
    }
    return CButton::PreTranslateMessage(msg);
}

void CThemeButton::OnMouseMove(UINT flags, CPoint point)
{
    Default();
    if (m_highContrast)
        return;
    ClientToScreen(&point);
    // While a button press holds the mouse capture, moves arrive from outside the window too, so
    // the window under the cursor is looked up rather than assumed.
    HWND under = ::WindowFromPoint(point);
    // A drag that reaches the button with the left button already down does not light it up.
    if ((flags & MK_LBUTTON) != 0 && !m_hot)
        return;
    if (!m_themed)
        return;
    if (under == m_hWnd)
    {
        if (!m_hot)
        {
            // Set before the repaint, because DrawItem reads it for the hot look.
            m_hot = TRUE;
            RedrawNow();
            TRACKMOUSEEVENT track{};
            track.cbSize = sizeof track;
            // A leave request is spent once WM_MOUSELEAVE arrives, so it is made again each time
            // the hover begins.
            track.dwFlags = TME_LEAVE;
            track.hwndTrack = m_hWnd;
            ::TrackMouseEvent(&track);
        }
    }
    else
    {
        ClearHot();
    }
}

void CThemeButton::OnActivate(UINT state, CWnd* /*other*/, BOOL /*minimized*/)
{
    Default();
    if (state == WA_INACTIVE)
        ClearHot();
}

void CThemeButton::OnEnable(BOOL enable)
{
    Default();
    // Taken and cleared on enabling as well, so an old note cannot move the focus at some later
    // disabling.
    const bool hadFocus = std::exchange(m_focusedAtCancelMode, false);
    if (enable)
        return;
    // The system takes the focus from a window it disables before telling it: where it went
    // nowhere, it moves on to the next control.
    if (::GetFocus() == m_hWnd || (hadFocus && ::GetFocus() == nullptr))
    {
        HWND parent = ::GetParent(m_hWnd);
        HWND next = parent != nullptr ? ::GetNextDlgTabItem(parent, m_hWnd, FALSE) : nullptr;
        // With no other tab stop, GetNextDlgTabItem can return this very button; the focus then
        // goes to the parent.
        if (next != nullptr && next != m_hWnd)
            ::SetFocus(next);
        else if (parent != nullptr)
            ::SetFocus(parent);
    }
    ClearHot();
}

void CThemeButton::OnCancelMode()
{
    // Disabling a window sends WM_CANCELMODE before WM_ENABLE, so the focus is noted here for
    // OnEnable to use.
    m_focusedAtCancelMode = ::GetFocus() == m_hWnd;
    Default();
    ClearHot();
}

void CThemeButton::OnSysColorChange()
{
    // Turning high contrast on or off changes the system colours, so the setting is read again
    // here and used from the next paint on.
    m_highContrast = ReadHighContrast();
}

void CThemeButton::OnMouseLeave()
{
    ClearHot();
    Default();
}

void CThemeButton::OnDestroy()
{
    // The images go with the window; the destructor's own call covers a button that never had one.
    m_images.DeleteImageList();
    CButton::OnDestroy();
}

UINT CThemeButton::OnGetDlgCode()
{
    UINT code = static_cast<UINT>(Default());
    if (IsOwnerDrawn())
    {
        // The dialog manager finds the default button through these two codes; exactly one of them
        // is set, chosen by m_default.
        code &= ~static_cast<UINT>(DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON);
        code |= m_default ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON;
    }
    return code;
}

LRESULT CThemeButton::OnSetStyle(WPARAM style, LPARAM redraw)
{
    if (IsOwnerDrawn())
    {
        // A dialog moves the default look by setting the type to BS_DEFPUSHBUTTON or
        // BS_PUSHBUTTON, which would end owner drawing. The request is kept in m_default and the
        // type put back: type 1 sets m_default and is passed on as 11.
        const UINT type = static_cast<UINT>(style) & kButtonTypeMask;
        if (type == BS_DEFPUSHBUTTON)
            m_default = TRUE;
        else if (type == BS_PUSHBUTTON)
            m_default = FALSE;
        style = (style & ~static_cast<WPARAM>(kButtonTypeMask)) | BS_OWNERDRAW;
    }
    // Default() would pass the message on as it arrived, so the altered style is handed over
    // explicitly.
    return DefWindowProc(BM_SETSTYLE, style, redraw);
}

void CThemeButton::OnClicked()
{
    // The check flips before the parent is told, so the parent's handler already sees the new
    // state.
    if (m_kind == kToggleButton)
        SetCheck(!m_checked);
    // Named with the parent's own handle: the framework would hand a command naming the button back
    // to the button, and this one must reach the parent's command handlers.
    HWND parent = ::GetParent(m_hWnd);
    if (parent != nullptr)
        ::SendMessageW(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), 0), reinterpret_cast<LPARAM>(parent));
}
