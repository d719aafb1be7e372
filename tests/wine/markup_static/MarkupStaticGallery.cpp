// Shows mark-up static controls with each kind of mark-up, for screenshots:
//   markup_static_gallery [--shown-file PATH] [--close-file PATH]   (see GalleryDialog.h)

#include "support/GalleryDialog.h"
#include "framework/DataExchange.h"
#include "framework/Dialog.h"
#include "framework/DllStartup.h"
#include "ui/MarkupStatic.h"

#include <windows.h>

#include <array>
#include <string>

namespace {
constexpr UINT kDialogId = 100;
constexpr int kFirstText = 1000;

constexpr std::array<const wchar_t*, 6> kSamples = {
    L"<b>Bold</b>, <i>italic</i>, <u>underlined</u>, <strike>struck out</strike> and "
    L"<B><I>BOLD ITALIC</I></B> text.",
    L"Colours by <font color=\"red\">name</font>, <font color=\"#008000\">hash</font> and "
    L"<font color=\"0,0,160\" bgcolor=\"255,255,160\">commas, on a background</font>.",
    L"<font face=\"Times New Roman\" size=\"4\">A serif face, larger,</font> <font size=\"-2\">and a smaller "
    L"size</font> <font face=\"Courier New\">in a fixed face</font>.",
    L"Read <a href=http://example.com/>the whole page about our products and services</a> for more.",
    L"First line<br>Second line<br><br>After an empty line",
    L"<font color=\"DarkSlateBlue\">Write to <a href=mailto:sales@example.com>our sales team</a></font> or "
    L"<font color=\"Crimson\" bgcolor=\"LightGrey\"> call us </font> any day.",
};

class GalleryDialog : public CGalleryDialog {
public:
    explicit GalleryDialog(GalleryFiles files) : CGalleryDialog(kDialogId, std::move(files)) {}

protected:
    void DoDataExchange(CDataExchange* dx) override
    {
        for (std::size_t i = 0; i < m_texts.size(); ++i)
            DDX_Control(dx, kFirstText + static_cast<int>(i), m_texts[i]);
    }
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        for (std::size_t i = 0; i < m_texts.size(); ++i)
            m_texts[i].SetMarkupText(kSamples[i]);
        StartGallery();
        return TRUE;
    }

private:
    std::array<CMarkupStatic, kSamples.size()> m_texts;
};
} // namespace

int wmain(int argc, wchar_t** argv)
{
    AfxWinInit(::GetModuleHandleW(nullptr));
    GalleryDialog dialog(ReadGalleryFiles(argc, argv));
    return dialog.DoModal() == IDOK ? 0 : 1;
}
