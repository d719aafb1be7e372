// Shows link buttons (normal, hovered, visited, focused, centred, wrapped) and link statics (left,
// centred, right), for screenshots:
//   hyperlink_gallery [--shown-file PATH] [--close-file PATH]   (see GalleryDialog.h)

#include "support/GalleryDialog.h"

#include "framework/DataExchange.h"
#include "framework/DllStartup.h"
#include "ui/HyperLink.h"
#include "ui/HyperLinkButton.h"

#include <windows.h>

#include <array>

namespace {
constexpr UINT kDialogId = 100;

class GalleryDialog : public CGalleryDialog {
public:
    explicit GalleryDialog(GalleryFiles files) : CGalleryDialog(kDialogId, std::move(files)) {}

protected:
    void DoDataExchange(CDataExchange* dx) override
    {
        // Ids follow the array index, buttons 1000 to 1005 and statics 1010 to 1012, so the
        // template must number its controls in this order.
        for (std::size_t i = 0; i < m_buttons.size(); ++i)
            DDX_Control(dx, 1000 + static_cast<int>(i), m_buttons[i]);
        for (std::size_t i = 0; i < m_statics.size(); ++i)
            DDX_Control(dx, 1010 + static_cast<int>(i), m_statics[i]);
    }
    BOOL OnInitDialog() override
    {
        // Must come first: its data exchange attaches the controls that the calls below work on.
        CDialog::OnInitDialog();
        for (CHyperLinkButton& button : m_buttons)
            button.SetURL(L"http://example.com/");
        m_buttons[2].SetVisited(TRUE);
        m_buttons[4].SetTextAlignment(BS_CENTER | BS_VCENTER);
        // Sizing follows the alignment call, so it works with the style just set.
        m_buttons[4].SizeToText();
        m_buttons[5].SetTextAlignment(BS_LEFT | BS_TOP | BS_MULTILINE);
        m_buttons[5].SizeToText();
        GotoDlgCtrl(&m_buttons[3]);
        StartGallery();
        // FALSE keeps the focus set on button 3; TRUE would let the dialog manager move it to the
        // default control.
        return FALSE;
    }
    // The sent message is handled before this returns, so the hover needs no real pointer.
    void BeforeShown() override
    {
        // The mouse comes onto the second link.
        m_buttons[1].SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    }

private:
    // The index picks the state shown: 0 stays plain, 1 is hovered, 2 visited, 3 focused, 4
    // centred, 5 multi-line.
    std::array<CHyperLinkButton, 6> m_buttons;
    std::array<CHyperLink, 3> m_statics;
};
} // namespace

int wmain(int argc, wchar_t** argv)
{
    AfxWinInit(::GetModuleHandleW(nullptr));
    GalleryDialog dialog(ReadGalleryFiles(argc, argv));
    return dialog.DoModal() == IDOK ? 0 : 1;
}
