/*
 * Keeps one note object per thread and carries it from request to dismissal. A caller takes the
 * object from GetInstance, turns a help id into text with GetHelpText and hands that to ShowText,
 * which creates the window if needed and leaves measuring and placing to PositionAndShow; OnPaint
 * later draws the strings stored there. A click, Esc, loss of focus and the messages listed in
 * FilterMessage end in Hide. AddHelpWindow and RemoveHelpWindow count the windows that need the
 * note, and the object goes when the count returns to zero. LookupHelpSymbol works apart from the
 * note, on a text file.
 */
#include "ui/HelpPopupWnd.h"

#include "application/QuorlWinApp.h"
#include "framework/CodePage.h"
#include "framework/ComObject.h"
#include "framework/GdiObject.h"
#include "framework/MessageMap.h"
#include "framework/ModuleState.h"
#include "framework/WinApp.h"
#include "framework/WndClass.h"
#include "language/LanguageIdWin.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <new>
#include <optional>

BEGIN_MESSAGE_MAP(CHelpPopupWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_KEYDOWN()
    ON_WM_KILLFOCUS()
    ON_WM_ACTIVATE()
    ON_WM_CAPTURECHANGED()
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

namespace {

constexpr int kTextWidth = 250;
constexpr int kPointOffset = 15;
// The metrics without the padded-border field, as every system version answers them.
constexpr UINT kNonClientMetricsSize = 500;
constexpr DWORD kPopupStyle = WS_POPUP | WS_BORDER;
// Marks a window counted by AddHelpWindow.
constexpr wchar_t kHelpWindowProperty[] = L"Brenthax.ContextHelpWindow";

// Notes belong to the thread that shows them: only it can destroy their windows.
thread_local CHelpPopupWnd* t_instance = nullptr;
// Counted per thread like the note, so a window must be added and removed on the same thread.
thread_local int t_helpWindows = 0;
// Shared by all threads, unlike the two above, hence atomic.
std::atomic<WORD> g_helpTextResourceId{0};

// GetInstance registers this through SetHelpNoteCleanup. It reaches the calling thread's note
// only, since both calls read the thread-local pointer.
void CleanUpThreadNote() noexcept
{
    // In a DLL the note's window is destroyed directly; a program's own code can go through the object.
    if (framework::GetCodeModule() != ::GetModuleHandleW(nullptr))
        CHelpPopupWnd::DestroyInstance();
    else
        CHelpPopupWnd::ReleaseInstance();
}

// Layout and painting both take the body font from here, so the text wraps in OnPaint as it was
// measured in PositionAndShow.
LOGFONTW BodyFont()
{
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = kNonClientMetricsSize;
    ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, kNonClientMetricsSize, &metrics, 0);
    return metrics.lfStatusFont;
}

} // namespace

CHelpPopupWnd::CHelpPopupWnd(BOOL captureMode) : m_captureMode(captureMode) {}

CHelpPopupWnd::~CHelpPopupWnd() = default;

CHelpPopupWnd* CHelpPopupWnd::GetInstance() noexcept
{
    if (t_instance == nullptr)
    {
        // With nothrow, running out of memory leaves the pointer null, and the next call tries
        // again.
        t_instance = new (std::nothrow) CHelpPopupWnd(FALSE);
        if (t_instance != nullptr)
            SetHelpNoteCleanup(&CleanUpThreadNote);
    }
    return t_instance;
}

void CHelpPopupWnd::DestroyInstance() noexcept
{
    // The pointer is cleared first, so code reached while the window is being destroyed finds no
    // note instead of a dying one. The local owner deletes the object on return, after
    // DestroyWindow has sent its messages to the object's handlers.
    std::unique_ptr<CHelpPopupWnd> note(std::exchange(t_instance, nullptr));
    if (note != nullptr && note->m_hWnd != nullptr && ::IsWindow(note->m_hWnd))
        ::DestroyWindow(note->m_hWnd);
}

void CHelpPopupWnd::ReleaseInstance() noexcept
{
    std::unique_ptr<CHelpPopupWnd> note(std::exchange(t_instance, nullptr));
    if (note != nullptr && note->m_hWnd != nullptr)
        note->DestroyWindow();
}

void CHelpPopupWnd::AddHelpWindow(HWND window) noexcept
{
    if (window == nullptr || ::GetPropW(window, kHelpWindowProperty) != nullptr)
        return;
    // A window that could not be marked stays uncounted: RemoveHelpWindow would find no mark on
    // it, and the count would never return to zero. The value 1 merely has to differ from null,
    // which GetPropW returns for a missing property.
    if (::SetPropW(window, kHelpWindowProperty, reinterpret_cast<HANDLE>(1)))
        ++t_helpWindows;
}

void CHelpPopupWnd::RemoveHelpWindow(HWND window) noexcept
{
    // RemovePropW returns null for an unmarked window, so a page that calls this from OnDestroy
    // and again from its destructor lowers the count once.
    if (window == nullptr || ::RemovePropW(window, kHelpWindowProperty) == nullptr)
        return;
    if (--t_helpWindows == 0)
        DestroyInstance();
}

BOOL CHelpPopupWnd::ShowText(const std::wstring& text, int x, int y, CDC* dc)
{
    if (m_hWnd == nullptr)
    {
        const DWORD exStyle = WS_EX_TOOLWINDOW | (m_captureMode ? WS_EX_TOPMOST : 0);
        // Created without WS_VISIBLE; PositionAndShow sets the real place and size. If creation
        // fails, m_holdsModuleLock stays false and no unlock follows.
        if (!CreateEx(exStyle, nullptr, nullptr, kPopupStyle, 100, 100, 100, 100, nullptr, nullptr))
            return TRUE;
        // The window runs module code until it is destroyed.
        ComModuleLock();
        m_holdsModuleLock = true;
    }
    // With the focus the note gets the Esc key itself, and OnKillFocus can hide it once the user
    // turns to another window.
    SetFocus();
    std::wstring trimmed = text;
    TrimHelpTextEnd(trimmed);
    PositionAndShow(x, y, trimmed, dc);
    return TRUE;
}

void CHelpPopupWnd::PositionAndShow(int x, int y, const std::wstring& text, CDC* dc)
{
    std::optional<CClientDC> ownDc;
    if (dc == nullptr)
        ownDc.emplace(this);
    const HDC hdc = dc != nullptr ? dc->GetSafeHdc() : ownDc->GetSafeHdc();

    // Kept in members because OnPaint needs them at every repaint. SplitHeading shortens
    // m_bodyText in place but leaves the blank line at its start, so the height measured below
    // includes room for the heading.
    m_bodyText = text;
    m_heading = SplitHeading(m_bodyText);
    const LOGFONTW bodyLogFont = BodyFont();

    CRect layout(0, 0, kTextWidth, 0);
    SIZE headingSize = {};
    ::GetTextExtentPoint32W(hdc, m_heading.c_str(), static_cast<int>(m_heading.size()), &headingSize);
    {
        // The block ends the selection before the font: selected is destroyed first, and a font
        // must not be deleted while a DC still uses it.
        CFont bodyFont;
        bodyFont.CreateFontIndirect(&bodyLogFont);
        CSelectObject selected(hdc, bodyFont);
        ::DrawTextW(hdc, m_bodyText.c_str(), static_cast<int>(m_bodyText.size()), &layout, DT_CALCRECT | DT_WORDBREAK);
    }
    if (headingSize.cx > layout.right)
        layout.right = headingSize.cx;
    // Margins around the text. A body of 250 by 40 gives a client area of 266 by 50; OnPaint takes
    // 5 off each side and draws into 256 by 40, never narrower than measured, so no extra line
    // appears. Only width and height are used later, so the negative origin does no harm.
    layout.left -= 8;
    layout.top -= 8;
    layout.right += 8;
    layout.bottom += 2;
    ::AdjustWindowRect(&layout, kPopupStyle, FALSE);

    int left = x + kPointOffset;
    int top = y + kPointOffset;
    const int screenWidth = ::GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = ::GetSystemMetrics(SM_CYSCREEN);
    // Pushes the note back by what sticks out. With x 1900, a width of 268 and a screen of 1920,
    // left is 1915, the excess 263 and the result 1652, so the right edge lands on 1920.
    if (left + layout.Width() > screenWidth)
        left -= left + layout.Width() - screenWidth;
    if (top + layout.Height() > screenHeight)
        top -= top + layout.Height() - screenHeight;
    ::SetWindowPos(m_hWnd, HWND_TOP, left, top, layout.Width(), layout.Height(), SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // A note that is already visible and keeps its size would otherwise go on showing the previous
    // text.
    Invalidate(TRUE);
    if (m_captureMode)
        SetCapture();
}

void CHelpPopupWnd::Hide()
{
    // In capture mode this re-enters Hide: ReleaseCapture sends WM_CAPTURECHANGED, whose handler
    // calls Hide. By then the capture is gone, so the nested call just hides the window.
    if (m_captureMode)
        ::ReleaseCapture();
    if (m_hWnd != nullptr)
        ShowWindow(SW_HIDE);
}

void CHelpPopupWnd::FilterMessage(const MSG* msg)
{
    if (msg == nullptr)
        return;
    // The target window is not looked at; the message number alone decides. Mouse moves, timers
    // and painting are not listed and leave the note up.
    switch (msg->message)
    {
    case WM_MOVE:
    case WM_SIZE:
    case WM_ACTIVATE:
    case WM_SETFOCUS:
    case WM_CLOSE:
    case WM_NCACTIVATE:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        Hide();
        break;
    default:
        break;
    }
}

std::wstring CHelpPopupWnd::GetHelpText(std::uint32_t helpId)
{
    const WORD resourceId = g_helpTextResourceId.load();
    const HMODULE module = framework::GetResourceModule();
    if (HRSRC found = resourceId != 0 ? ::FindResourceW(module, MAKEINTRESOURCEW(resourceId), L"BINHELP") : nullptr;
        found != nullptr)
    {
        // The resource is read again at each request, so a new id from SetHelpTextResourceId needs
        // no other step. The result of Load is ignored: entries read before a malformed one can
        // still be found.
        const DWORD size = ::SizeofResource(module, found);
        const HGLOBAL loaded = ::LoadResource(module, found);
        if (loaded != nullptr)
            m_helpTexts.Load(::LockResource(loaded), size);
    }
    const std::string* text = m_helpTexts.Find(helpId);
    if (text == nullptr || text->empty())
        return {};
    // The stored texts are bytes without a code page of their own; the thread's locale decides how
    // they are read. A failed conversion gives an empty text.
    UINT codePage = GetLocaleAnsiCodePage(::GetThreadLocale());
    if (codePage == 0)
        codePage = CP_ACP;
    return framework::FromCodePage(codePage, text->c_str(), static_cast<int>(text->size())).value_or(std::wstring());
}

BOOL CHelpPopupWnd::PreCreateWindow(CREATESTRUCTW& cs)
{
    try
    {
        // ShowText passes no class name, so it is filled in here. The brush belongs to the system
        // and must not be deleted.
        cs.lpszClass = AfxRegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW), ::GetSysColorBrush(COLOR_INFOBK));
    }
    catch (const CResourceException&)
    {
        AfxMessageBox(L"Couldn't register class! (Already registered?)");
    }
    return CWnd::PreCreateWindow(cs);
}

BOOL CHelpPopupWnd::PreTranslateMessage(MSG* msg)
{
    if (msg != nullptr && msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE)
    {
        Hide();
        return TRUE;
    }
    return CWnd::PreTranslateMessage(msg);
}

void CHelpPopupWnd::PostNcDestroy()
{
    // Pairs with the lock taken in ShowText. Clearing the flag keeps the unlock to one per created
    // window.
    if (std::exchange(m_holdsModuleLock, false))
        ComModuleUnlock();
    CWnd::PostNcDestroy();
}

void CHelpPopupWnd::OnPaint()
{
    CPaintDC dc(this);
    const HDC hdc = dc.GetSafeHdc();
    ::SetBkMode(hdc, TRANSPARENT);
    ::SetTextColor(hdc, ::GetSysColor(COLOR_INFOTEXT));

    CRect textRect;
    GetClientRect(&textRect);
    textRect.DeflateRect(5, 5);
    const LOGFONTW bodyLogFont = BodyFont();
    CFont bodyFont;
    bodyFont.CreateFontIndirect(&bodyLogFont);
    CSelectObject selectedBody(hdc, bodyFont);
    ::DrawTextW(hdc, m_bodyText.c_str(), static_cast<int>(m_bodyText.size()), &textRect, DT_WORDBREAK);

    // The heading starts at the same top as the body and fills the space of the body's leading
    // blank line.
    CRect headingRect = textRect;
    headingRect.left += 5;
    headingRect.bottom = headingRect.top + 50;
    if (m_heading.empty())
        return;
    {
        // A fresh DC is asked for its face because hdc already has the body font selected and
        // would answer with that one.
        CClientDC own(this);
        wchar_t face[LF_FACESIZE] = {};
        ::GetTextFaceW(own.GetSafeHdc(), LF_FACESIZE, face);
        m_headingFace = face;
    }
    LOGFONTW heading = {};
    heading.lfHeight = 20;
    heading.lfWidth = 6;
    heading.lfWeight = FW_BOLD;
    heading.lfCharSet = DEFAULT_CHARSET;
    heading.lfOutPrecision = OUT_STRING_PRECIS;
    heading.lfClipPrecision = CLIP_CHARACTER_PRECIS;
    heading.lfQuality = 0x30;
    heading.lfPitchAndFamily = 0x30;
    // The structure was zeroed, so copying at most LF_FACESIZE - 1 characters leaves the
    // terminating null in place.
    m_headingFace.copy(heading.lfFaceName, LF_FACESIZE - 1);
    CFont headingFont;
    headingFont.CreateFontIndirect(&heading);
    CSelectObject selectedHeading(hdc, headingFont);
    ::DrawTextW(hdc, m_heading.c_str(), static_cast<int>(m_heading.size()), &headingRect, DT_WORDBREAK);
}

void CHelpPopupWnd::OnLButtonDown(UINT, CPoint)
{
    Hide();
    Default();
}

void CHelpPopupWnd::OnKeyDown(UINT key, UINT, UINT)
{
    if (key == VK_ESCAPE)
        Hide();
    Default();
}

void CHelpPopupWnd::OnKillFocus(CWnd*)
{
    Default();
    Hide();
}

void CHelpPopupWnd::OnActivate(UINT state, CWnd*, BOOL)
{
    Default();
    if (m_captureMode && state == WA_INACTIVE)
        Hide();
}

void CHelpPopupWnd::OnCaptureChanged(CWnd*)
{
    Hide();
    Default();
}

void SetHelpTextResourceId(WORD id) noexcept
{
    g_helpTextResourceId = id;
}

namespace {

// Reads the open definitions file in pieces of at most 1023 characters, as lines.
BOOL FindSymbolInFile(std::FILE* file, std::uint32_t helpId, CString& symbol)
{
    char line[1024];
    while (std::fgets(line, sizeof(line), file) != nullptr)
    {
        std::string found;
        if (MatchHelpSymbolLine(line, helpId, found))
        {
            symbol = CString(std::wstring(found.begin(), found.end()).c_str());
            return TRUE;
        }
    }
    return FALSE;
}

// unique_ptr calls this for a non-null pointer only, so a failed _wfopen never reaches fclose.
struct FileCloser {
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};
using UniqueFile = std::unique_ptr<std::FILE, FileCloser>;

} // namespace

BOOL LookupHelpSymbol(std::uint32_t helpId, CString& symbol, const wchar_t* path)
{
    const std::wstring fileName = path != nullptr ? path : L"..\\..\\VEXO\\hlp\\Vexo.hm";
    UniqueFile file(_wfopen(fileName.c_str(), L"rt"));
    if (file == nullptr)
    {
        // The program's folder: the executable's, not the module's.
        wchar_t program[1040] = {};
        // A path that does not fit is cut and the buffer size returned, so a length of 1039 counts
        // as failure.
        const DWORD length = ::GetModuleFileNameW(nullptr, program, 1039);
        if (length == 0 || length >= 1039)
            return FALSE;
        for (const std::wstring& candidate : HelpSymbolFallbackPaths(fileName, program))
        {
            file.reset(_wfopen(candidate.c_str(), L"rt"));
            if (file != nullptr)
                break;
        }
        if (file == nullptr)
            return FALSE;
    }
    return FindSymbolInFile(file.get(), helpId, symbol);
}
