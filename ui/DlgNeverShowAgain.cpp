#include "ui/DlgNeverShowAgain.h"

#include "advertising/RegistryValues.h"
#include "application/TranslatedStringWin.h"
#include "framework/DC.h"
#include "framework/MessageMap.h"
#include "framework/WinApp.h"
#include "resources/resource.h"
#include "ui/NeverShowAgainLayout.h"

#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The buttons a message box may have, which move down below the check box.
constexpr int kBoxButtons[] = {IDOK, IDCANCEL, IDABORT, IDRETRY, IDIGNORE, IDYES, IDNO, IDCLOSE, IDHELP, 0xCAFE};

// The system's message box is a dialog of this class.
constexpr wchar_t kDialogClass[] = L"#32770";

CString TextOf(HWND window)
{
    CString text;
    CWnd::FromHandle(window)->GetWindowText(text);
    return text;
}

BoxRect ToBoxRect(const RECT& rect)
{
    return BoxRect{rect.left, rect.top, rect.right, rect.bottom};
}

} // namespace

BEGIN_MESSAGE_MAP(CDlgNeverShowAgain, CDialog)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
    ON_BN_CLICKED(IDS_NEVER_SHOW_AGAIN, OnClickedCheckBox)
END_MESSAGE_MAP()

CDlgNeverShowAgain::CDlgNeverShowAgain(const wchar_t* valueName, HKEY root, const wchar_t* keyPath, UINT flags)
    : m_checkBoxWanted((flags & kCheckBox) != 0), m_valueName(valueName), m_markupWanted((flags & kMarkup) != 0)
{
    if (::RegCreateKeyExW(root, keyPath, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE, nullptr,
                          m_key.put(), nullptr) != ERROR_SUCCESS)
        m_key.reset();
    if (m_key)
        m_answer = static_cast<int>(ReadRegistryDWORD(m_key.get(), L"", m_valueName, 0));
    m_remember = m_answer != 0 && m_answer != IDCANCEL;
}

CDlgNeverShowAgain::CDlgNeverShowAgain(const NeverShowAgainParams& params)
    : CDlgNeverShowAgain(params.valueName, params.root, params.keyPath, params.flags)
{
    m_type = params.type;
}

// The check box and the mark-up static went with the box's window.
CDlgNeverShowAgain::~CDlgNeverShowAgain() = default;

int CDlgNeverShowAgain::DoMessageBox(const wchar_t* text, UINT type, UINT helpId)
{
    if (m_remember)
        return m_answer;
    CString shown(text);
    if (m_markupWanted)
    {
        NeverShowAgainTexts texts = SplitNeverShowAgainText(shown.GetStdString());
        m_markupText = CString(std::move(texts.markup));
        m_plainText = CString(std::move(texts.plain));
        shown = m_plainText;
    }
    {
        // Only the box is tied to this object, and only while this call lasts: a box that never
        // appears leaves no later window tied to it.
        CWndCreationHook hook(this, kDialogClass);
        m_answer = AfxMessageBox(shown, type, helpId);
    }
    if (m_remember && m_answer != IDCANCEL && m_key)
        WriteRegistryDWORD(m_key.get(), L"", m_valueName, static_cast<DWORD>(m_answer));
    return m_answer;
}

int CDlgNeverShowAgain::DoMessageBox(UINT textId, UINT type, UINT helpId)
{
    CString text;
    LoadTranslatedString(text, textId);
    return DoMessageBox(text, type, helpId);
}

int CDlgNeverShowAgain::DoMessageBox(const wchar_t* text)
{
    return DoMessageBox(text, m_type, 0);
}

int CDlgNeverShowAgain::DoMessageBox(UINT textId)
{
    return DoMessageBox(textId, m_type, static_cast<UINT>(-1));
}

int CDlgNeverShowAgain::OnCreate(LPCREATESTRUCT /*create*/)
{
    // The creation hook let go of this object when it tied the box, so the box's own controls
    // are made untied.
    return static_cast<int>(Default());
}

void CDlgNeverShowAgain::OnDestroy()
{
    if (m_checkBox.m_hWnd != nullptr)
        m_remember = m_checkBox.GetCheck() == BST_CHECKED;
    Default();
}

LRESULT CDlgNeverShowAgain::HandleInitDialog(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    const LRESULT result = Default();
    if (m_markupWanted)
        AttachMarkupStatic();
    if (m_checkBoxWanted)
        AddCheckBox();
    return result;
}

void CDlgNeverShowAgain::AttachMarkupStatic()
{
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT))
    {
        if (TextOf(child) != m_plainText)
            continue;
        if (m_markupStatic.SubclassWindow(child))
            m_markupStatic.SetMarkupText(m_markupText);
        return;
    }
}

void CDlgNeverShowAgain::AddCheckBox()
{
    RECT units = {7, 7, 12, 14};
    ::MapDialogRect(m_hWnd, &units);
    const CheckBoxUnits boxUnits{units.left, units.right, units.top, units.bottom};

    CString label;
    LoadTranslatedString(label, IDS_NEVER_SHOW_AGAIN);
    const auto font = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
    int labelWidth = 0;
    {
        CClientDC dc(this);
        const CSelectObject selected(dc, font);
        labelWidth = dc.GetTextExtent(label).cx;
    }

    // The box's buttons where the system put them.
    std::vector<std::pair<HWND, RECT>> buttons;
    std::optional<int> buttonsTop;
    for (const int id : kBoxButtons)
    {
        const HWND button = ::GetDlgItem(m_hWnd, id);
        if (button == nullptr)
            continue;
        RECT rect{};
        ::GetWindowRect(button, &rect);
        ScreenToClient(&rect);
        buttons.emplace_back(button, rect);
        if (!buttonsTop || rect.top < *buttonsTop)
            buttonsTop = rect.top;
    }

    RECT client{};
    GetClientRect(&client);
    const CheckBoxLayout layout = LayOutNeverShowAgainCheckBox(ToBoxRect(client), labelWidth, boxUnits, buttonsTop);
    const RECT initial = {layout.checkBox.left, 0, layout.checkBox.right, boxUnits.y14};

    RECT window{};
    GetWindowRect(&window);
    if (layout.widen > 0)
    {
        window.right += layout.widen;
        SetWindowPos(nullptr, 0, 0, window.right - window.left, window.bottom - window.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (!m_checkBox.Create(label, WS_CHILD | BS_AUTOCHECKBOX, initial, this, IDS_NEVER_SHOW_AGAIN))
        return;
    m_checkBox.SetFont(font, FALSE);
    window.bottom += layout.grow;
    SetWindowPos(nullptr, 0, 0, window.right - window.left, window.bottom - window.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (!layout.shown)
        return;

    for (const auto& [button, rect] : buttons)
        ::SetWindowPos(button, nullptr, rect.left + layout.buttonsRight, rect.top + layout.buttonsDown, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    const BoxRect& place = layout.checkBox;
    m_checkBox.SetWindowPos(nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                            SWP_NOZORDER | SWP_NOACTIVATE);
    m_checkBox.ShowWindow(SW_SHOW);
}

void CDlgNeverShowAgain::OnClickedCheckBox()
{
    if (m_linkedControl == 0)
        return;
    if (CWnd* linked = GetDlgItem(m_linkedControl))
        linked->EnableWindow(m_checkBox.GetCheck() != BST_CHECKED);
}

int ShowNeverShowAgainBox(const wchar_t* valueName, HKEY root, const wchar_t* keyPath, UINT flags, const CString& text,
                          UINT type, UINT helpId)
{
    CDlgNeverShowAgain box(valueName, root, keyPath, flags);
    return box.DoMessageBox(text, type, helpId);
}
