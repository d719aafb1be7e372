#pragma once

// CDlgNoHelpViewer: the small dialog that says no program on the system shows the help file, with
// a link to the help pages on the web in the current UI language.

#include "framework/Dialog.h"
#include "ui/HyperLinkButton.h"

class CDlgNoHelpViewer : public CDialog {
public:
    /// The dialog of template 20000 with that parent (null: none).
    explicit CDlgNoHelpViewer(CWnd* parent = nullptr);
    ~CDlgNoHelpViewer() override;

    /// The link to the help pages.
    CHyperLinkButton m_link;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    /// Translates the dialog, then points the link at the help topic: FALSE, no initial focus.
    BOOL OnInitDialog() override;
};

/// Shows the dialog modally without a parent: the help opener's no-viewer dialog
/// (HelpOpenerDialogs::noHelpViewer).
void ShowNoHelpViewer();
