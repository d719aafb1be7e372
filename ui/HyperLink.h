#pragma once

// CHyperLink: the link control on a static text: link colours, underlined font, hand cursor,
// tooltip with the URL, the window fitted to the text, and the URL opened when it is clicked.

#include "framework/Static.h"
#include "ui/LinkControl.h"

class CHyperLink : public CLinkWindow<CStatic> {
    DECLARE_DYNAMIC(CHyperLink)

public:
    CHyperLink() = default;
    ~CHyperLink() override;

    /// Sets the URL of a web-link topic from the module's advertising center; FALSE for a null
    /// language or a failure, and then the control has no link.
    BOOL SetWebLink(long topicId, const wchar_t* language);
    /// Fits the window to its text by its SS_ styles.
    void SizeToText() override;

protected:
    void PreSubclassWindow() override;

    DECLARE_MESSAGE_MAP()
};
