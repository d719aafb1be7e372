#include "module/BrenthaxApp.h"

#include "idl/ProxyStubEntries.h"
#include "module/BrenthaxModule.h"
#include "module/InitOrder.h"

#include "application/HelpOpeningWin.h"
#include "ui/DlgNeverShowAgain.h"
#include "ui/DlgNoHelpViewer.h"

#include "brenthax.h"
#include "framework/MessageMap.h"

CBrenthaxApp theApp BRENTHAX_INIT_ORDER(kInitApplication);

CBrenthaxApp::CBrenthaxApp() : CQuorlWinApp(nullptr) {}

CBrenthaxApp::~CBrenthaxApp() = default;

// No handlers of its own: everything goes to the framework's application class.
BEGIN_MESSAGE_MAP(CBrenthaxApp, CWinApp)
END_MESSAGE_MAP()

BOOL CBrenthaxApp::InitInstance()
{
    _Module.Init(GetBrenthaxObjectMap(), m_hInstance, &LIBID_BrenthaxLib);
    SetRegistryKey(L"Quorl");
    PrxDllMain(m_hInstance, DLL_PROCESS_ATTACH, nullptr);
    HelpOpenerDialogs helpDialogs;
    helpDialogs.neverShowAgainBox = ShowNeverShowAgainBox;
    helpDialogs.noHelpViewer = ShowNoHelpViewer;
    SetHelpOpenerDialogs(helpDialogs);
    return CQuorlWinApp::InitInstance();
}

int CBrenthaxApp::ExitInstance()
{
    _Module.Term();
    PrxDllMain(m_hInstance, DLL_PROCESS_DETACH, nullptr);
    // The framework's own end, not the application base's: this module's notes go with their windows.
    return CWinApp::ExitInstance();
}
