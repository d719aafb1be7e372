#pragma once

// The module's application object, started and stopped with the DLL by the framework.

#include "application/QuorlWinApp.h"

class CBrenthaxApp : public CQuorlWinApp {
public:
    CBrenthaxApp();
    ~CBrenthaxApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;

    DECLARE_MESSAGE_MAP()
};

extern CBrenthaxApp theApp;
