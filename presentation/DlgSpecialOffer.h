#pragma once

// CDlgSpecialOffer: one row of the special-offer table as a modal dialog, with its translated texts,
// the never-show-again box where the row allows it, and "Buy Now", which starts the upgrade program
// or opens the signed offer URL.

#include "advertising/AdvertisingEvent.h"
#include "advertising/SpecialOfferTable.h"
#include "framework/String.h"
#include "presentation/DlgUpgradeOfferBase.h"

#include <cstdint>
#include <string>

class CDlgSpecialOffer : public CDlgUpgradeOfferBase {
public:
    /// Prepares the dialog of the offer; an unknown id gives a dialog that never shows.
    CDlgSpecialOffer(LONG offerId, CWnd* parent);
    ~CDlgSpecialOffer() override;

    /// IDOK after "Buy Now" or Enter, IDCANCEL after "Close", Escape, a suppressed or unknown offer,
    /// -1 when no window can be made (rows without a dialog).
    INT_PTR DoModal() override;

    /// Adds a missing feature's display name (narrow text of the thread's ANSI code page; null
    /// counts as empty) to the "$MISSING_FEATURE_LIST" of the body. Call before DoModal.
    void AddMissingFeature(const char* displayName);
    /// Adds the display name that an advertising event carries, as converted when it was posted.
    void AddMissingFeature(const AdvertisingEvent& event);

    /// Returns the text for one control: the translated text (or its alternative once the discount
    /// is over) with the discount and the placeholders filled.
    CString ExpandOfferText(UINT textId, UINT alternativeId) const;

    /// Tells whether the row was found.
    HRESULT GetInitResult() const noexcept { return m_initResult; }
    /// The command line that the last "Buy Now" built for the upgrade program.
    const CString& GetCommandLine() const noexcept { return m_commandLine; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    /// Resizes the footer upward to its text (the expanded footer), keeping its bottom edge.
    void FitFooter(const CString& text);
    /// Writes the check box's state to the row's never-show-again value.
    void OnBnClickedNeverShowAgain();
    /// Builds the upgrade program's command line for the row.
    void BuildUpgradeCommandLine();
    /// Starts the upgrade program without waiting for it; failures are silent.
    void RunUpgradeProgram();

    DECLARE_MESSAGE_MAP()

private:
    void AddMissingFeatureName(const std::wstring& name);
    /// Puts the dialog in front of the foreground window, also of another process.
    void BringToFront();
    /// Gives the dialog the focus unless it or one of its controls holds it already.
    void TakeFocus();

    CString m_neverShowValueName;
    CString m_commandLine;
    HRESULT m_initResult = E_FAIL;
    LONG m_offerId = 0;
    int m_rowIndex = -1;
    SpecialOfferInfo m_row = {};
    CString m_productName;
    std::uint32_t m_missingFeatureCount = 0;
    CString m_missingFeatures;
    CString m_programPath;
};
