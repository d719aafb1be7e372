#pragma once

// CDlgGenericAdverMessage: one row of the generic advert message table as a modal branded dialog:
// banner, bold header, mark-up body, the row's buttons and, where the row has a never-show-again
// value, the check box. It ends with the flag of the button that closed it (8 Buy Now, 256 Install)
// or IDCANCEL.

#include "presentation/OfferText.h"
#include "ui/DlgVexoLicenseBase.h"
#include "ui/LinkRichEdit.h"

class CDlgGenericAdverMessage : public CDlgVexoLicenseBase {
    DECLARE_DYNAMIC(CDlgGenericAdverMessage)
    DECLARE_MESSAGE_MAP()

public:
    /// The dialog of the message (template 171); an id without a row gets the default row.
    CDlgGenericAdverMessage(long messageId, CWnd* parent);
    /// For the mobile-app message, resets its never-show-again value to 0.
    ~CDlgGenericAdverMessage() override;

    /// TRUE for the default row; FALSE for a row without a never-show-again value; otherwise
    /// whether the user's value is non-zero.
    BOOL IsSuppressed() const noexcept;
    /// IDCANCEL at once, without a window, when suppressed; else the modal loop's result (-1 when
    /// no window could be made).
    INT_PTR DoModal() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

    /// Shows the template's OK, Cancel, Install and Buy Now buttons that the row's mask names and
    /// hides the others.
    void ShowButtons();
    /// Writes the check box's state to the row's value, at every click.
    void OnBnClickedNeverShowAgain();
    /// Opens the row's web-link topic, if any, then ends with 8.
    void OnBnClickedBuyNow();
    /// Ends with 256.
    void OnBnClickedInstall();
    /// Enter on a control that is no button: the message has no OK button, so it stays up.
    void OnOK() override;

    GenericAdverMessageInfo m_info;
    CLinkRichEdit m_richEdit;
};
