#include "com/DownloadAndActivationTriggers.h"

STDMETHODIMP CDownloadAndActivationTriggers::ShowDialog(GenericAdverMessageId, HWND, long, long*)
{
    return E_NOTIMPL;
}

OBJECT_ENTRY_AUTO(CLSID_DownloadAndActivationTriggers, CDownloadAndActivationTriggers)
