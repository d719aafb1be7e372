#include "com/DownloadAndActivationTriggers.h"

#include "framework/ComBoundary.h"
#include "framework/Wnd.h"
#include "presentation/DlgGenericAdverMessage.h"

STDMETHODIMP CDownloadAndActivationTriggers::ShowDialog(GenericAdverMessageId id, HWND parent, long, long* result)
{
    return ComBoundary([&]() -> HRESULT {
        if (id < GenericAdverMessageMin || id > GenericAdverMessageMax)
            return E_INVALIDARG;
        // A handle that names no window counts as none.
        const bool hasParent = parent != nullptr && ::IsWindow(parent);
        // The dialog's end resets the mobile-app message's value, also after a suppressed call.
        CDlgGenericAdverMessage dialog(id, hasParent ? CWnd::FromHandle(parent) : nullptr);
        if (dialog.IsSuppressed())
            return S_FALSE;
        const INT_PTR answer = dialog.DoModal();
        if (result != nullptr)
            *result = static_cast<long>(answer);
        // A tick left in the box tells the host once.
        return dialog.IsSuppressed() ? S_FALSE : S_OK;
    });
}

OBJECT_ENTRY_AUTO(CLSID_DownloadAndActivationTriggers, CDownloadAndActivationTriggers)
