// Shows the theme buttons in each state and layout, for screenshots:
//   theme_button_gallery [--classic] [--shown-file PATH] [--close-file PATH]
// --classic shows them in a child process that starts without the prefix's visual style. The shown
// file receives "x y width height" of the dialog's client area once it is painted; the dialog closes when the close
// file appears (or after a minute).

#include "support/ThemeTestSupport.h"
#include "theme_button/ThemeButtonIds.h"

#include "framework/DataExchange.h"
#include "framework/Dialog.h"
#include "framework/DllStartup.h"
#include "framework/MessageMap.h"
#include "ui/ThemeButton.h"

#include <windows.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr UINT_PTR kPollTimer = 1;

class GalleryButton : public CThemeButton {
public:
    using CThemeButton::CThemeButton;
    void ShowHot() { m_hot = TRUE; }
};

class GalleryDialog : public CDialog {
public:
    GalleryDialog(std::wstring shownFile, std::wstring closeFile)
        : CDialog(IDD_THEME_GALLERY), m_shownFile(std::move(shownFile)), m_closeFile(std::move(closeFile))
    {
        m_buttons[3].SetKind(CThemeButton::kToggleButton);
    }

protected:
    void DoDataExchange(CDataExchange* dx) override
    {
        for (int i = 0; i < IDC_GALLERY_COUNT; ++i)
            DDX_Control(dx, IDC_GALLERY_FIRST + i, m_buttons[i]);
    }

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        const bool classic = themetest::IsChild();
        SetWindowText(classic ? L"Theme buttons: classic look" : L"Theme buttons: visual style");
        for (int i = 0; i < IDC_GALLERY_COUNT; ++i)
            m_buttons[i].SetBitmap(i % 3 == 1 ? IDB_ARROW : IDB_CHECK, 24, 24, kMagenta);
        m_buttons[3].SetCheck(TRUE);
        m_buttons[4].EnableWindow(FALSE);
        m_buttons[6].SetImageOnRight(TRUE);
        m_buttons[7].SetBitmaps(0, 0, 0, 0, 0);
        m_buttons[9].SetBitmaps(IDB_CHECK, IDB_CHECK_DISABLED, 24, 24, kMagenta);
        m_buttons[9].EnableWindow(FALSE);
        m_buttons[10].SetIcon(IDI_DOT, 24, 24);
        m_buttons[11].SetHideCrampedText(TRUE);
        SetWindowPos(nullptr, 40, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        GotoDlgCtrl(&m_buttons[5]);
        SetTimer(kPollTimer, 100);
        return FALSE;
    }

    void OnTimer(UINT_PTR /*id*/)
    {
        ++m_ticks;
        if (m_ticks == 3) {
            // The hot look needs a themed paint first, as the mouse would find it.
            m_buttons[2].RedrawNow();
            m_buttons[2].ShowHot();
            m_buttons[2].RedrawNow();
            // The focus took the default away; the default button of the gallery gets it back.
            m_buttons[1].SendMessage(BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
            WriteShown();
        }
        if (m_ticks > 600 || (!m_closeFile.empty() && ::GetFileAttributesW(m_closeFile.c_str()) != INVALID_FILE_ATTRIBUTES))
            EndDialog(IDOK);
    }

    void WriteShown()
    {
        if (m_shownFile.empty())
            return;
        // The client area: without a window manager the frame is not drawn.
        RECT r{};
        GetClientRect(&r);
        ClientToScreen(&r);
        if (FILE* file = _wfopen(m_shownFile.c_str(), L"w")) {
            std::fprintf(file, "%ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
            std::fclose(file);
        }
    }

    DECLARE_MESSAGE_MAP()

private:
    std::array<GalleryButton, IDC_GALLERY_COUNT> m_buttons;
    std::wstring m_shownFile;
    std::wstring m_closeFile;
    int m_ticks = 0;
};

BEGIN_MESSAGE_MAP(GalleryDialog, CDialog)
    ON_WM_TIMER()
END_MESSAGE_MAP()

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    bool classic = false;
    std::wstring shown;
    std::wstring close;
    std::wstring passed;
    for (int i = 1; i < argc; ++i) {
        const std::wstring arg = argv[i];
        if (arg == L"--classic") {
            classic = true;
        } else if ((arg == L"--shown-file" || arg == L"--close-file") && i + 1 < argc) {
            (arg == L"--shown-file" ? shown : close) = argv[++i];
            passed += L" " + arg + L" \"" + argv[i] + L"\"";
        }
    }
    if (classic && !themetest::IsChild()) {
        themetest::ScopedClassicLook look;
        return themetest::RunChild(passed);
    }
    AfxWinInit(::GetModuleHandleW(nullptr));
    GalleryDialog dialog(shown, close);
    return dialog.DoModal() == IDOK ? 0 : 1;
}
