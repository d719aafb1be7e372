#include "ui/DlgNoHelpViewer.h"

#include "application/QuorlWinApp.h"
#include "application/WindowTranslation.h"
#include "framework/DataExchange.h"
#include "language/AsciiCase.h"
#include "resources/resource.h"

namespace {

// The web-link topic of the help pages.
constexpr long kHelpTopic = 52;

} // namespace

CDlgNoHelpViewer::CDlgNoHelpViewer(CWnd* parent) : CDialog(IDD_NO_HELP_VIEWER, parent) {}

CDlgNoHelpViewer::~CDlgNoHelpViewer() = default;

void CDlgNoHelpViewer::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_NO_HELP_VIEWER_LINK, m_link);
}

BOOL CDlgNoHelpViewer::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Before the link's URL is set, so that the link sizes itself to its translated text.
    TranslateWindowTree(this, nullptr);
    const CQuorlWinApp* app = GetQuorlWinApp();
    const std::wstring code = app != nullptr ? WidenAscii(app->GetCurrentLanguage().GetCode()) : std::wstring();
    m_link.SetWebLink(kHelpTopic, app != nullptr ? code.c_str() : nullptr);
    return FALSE;
}

void ShowNoHelpViewer()
{
    CDlgNoHelpViewer dialog(nullptr);
    dialog.DoModal();
}
