// Shows the theme buttons in each state and layout, for screenshots:
//   theme_button_gallery [--classic] [--shown-file PATH] [--close-file PATH]
// --classic shows them in a child process that starts without the prefix's visual style. The shown
// file receives "x y width height" of the dialog's client area once it is painted; the dialog closes when the close
// file appears (or after a minute).

#include "support/GalleryDialog.h"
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

class GalleryButton : public CThemeButton {
public:
    using CThemeButton::CThemeButton;
    void ShowHot() { m_hot = TRUE; }
};

class GalleryDialog : public CGalleryDialog {
public:
    explicit GalleryDialog(GalleryFiles files) : CGalleryDialog(IDD_THEME_GALLERY, std::move(files))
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
        GotoDlgCtrl(&m_buttons[5]);
        StartGallery();
        return FALSE;
    }

    void BeforeShown() override
    {
        // The hot look needs a themed paint first, as the mouse would find it.
        m_buttons[2].RedrawNow();
        m_buttons[2].ShowHot();
        m_buttons[2].RedrawNow();
        // The focus took the default away; the default button of the gallery gets it back.
        m_buttons[1].SendMessage(BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    }

private:
    std::array<GalleryButton, IDC_GALLERY_COUNT> m_buttons;
};

} // namespace

int wmain(int argc, wchar_t** argv)
{
    bool classic = false;
    for (int i = 1; i < argc; ++i)
        classic = classic || std::wstring(argv[i]) == L"--classic";
    GalleryFiles files = ReadGalleryFiles(argc, argv);
    if (classic && !themetest::IsChild())
    {
        themetest::ScopedClassicLook look;
        return themetest::RunChild(files.passed);
    }
    AfxWinInit(::GetModuleHandleW(nullptr));
    GalleryDialog dialog(std::move(files));
    return dialog.DoModal() == IDOK ? 0 : 1;
}
