#pragma once

// A property page that counts how often it became the active page, and a sheet of two of them.

#include "framework/PropertyPage.h"
#include "framework/PropertySheet.h"

class CCountingPage : public CPropertyPage {
public:
    explicit CCountingPage(UINT templateId) : CPropertyPage(templateId) {}

    int activated = 0;

    BOOL OnSetActive() override
    {
        ++activated;
        return CPropertyPage::OnSetActive();
    }
};

/// A sheet captioned "Sheet" with two counting pages; the sheet goes before its pages.
struct CTwoPageSheet {
    CTwoPageSheet(UINT firstTemplate, UINT secondTemplate) : first(firstTemplate), second(secondTemplate)
    {
        sheet.AddPage(&first);
        sheet.AddPage(&second);
    }

    CCountingPage first;
    CCountingPage second;
    CPropertySheet sheet{L"Sheet"};
};
