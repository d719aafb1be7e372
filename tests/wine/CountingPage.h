#pragma once

// A property page that counts how often it became the active page.

#include "framework/PropertyPage.h"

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
