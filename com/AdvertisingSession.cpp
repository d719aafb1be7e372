#include "com/AdvertisingSession.h"

#include "com/AdverSessionLanguage.h"

STDMETHODIMP CAdvertisingSession::Start(HWND, BSTR, BSTR, long) { return E_NOTIMPL; }
STDMETHODIMP CAdvertisingSession::HasEvent(ULONG, BOOL* hasEvent) { return NotImplementedYet(hasEvent); }
STDMETHODIMP CAdvertisingSession::Reset() { return E_NOTIMPL; }
STDMETHODIMP CAdvertisingSession::StartEx(HWND, BSTR, AdvertisingSessionFlags, long) { return E_NOTIMPL; }
STDMETHODIMP CAdvertisingSession::Clear(long) { return E_NOTIMPL; }
STDMETHODIMP CAdvertisingSession::Process(long) { return E_NOTIMPL; }
STDMETHODIMP CAdvertisingSession::GetDialogCount(long* count) { return NotImplementedYet(count); }
STDMETHODIMP CAdvertisingSession::GetDelay(long* milliseconds) { return NotImplementedYet(milliseconds); }
STDMETHODIMP CAdvertisingSession::SetDelay(long) { return E_NOTIMPL; }
STDMETHODIMP CAdvertisingSession::GetSessionCount(long* count) { return NotImplementedYet(count); }
STDMETHODIMP CAdvertisingSession::IsActive(BOOL* active) { return NotImplementedYet(active); }
STDMETHODIMP CAdvertisingSession::Activate() { return E_NOTIMPL; }

STDMETHODIMP CAdvertisingSession::GetEventIds(ULONG* ids, long* count)
{
    if (ids == nullptr || count == nullptr)
        return E_INVALIDARG;
    return E_NOTIMPL;
}

// A session goes on in the language it has when the requested one cannot be set.
STDMETHODIMP CAdvertisingSession::SetLanguage(BSTR code) { return SetAdverSessionLanguage(code, true); }
STDMETHODIMP CAdvertisingSession::GetLanguage(BSTR* code) { return GetAdverSessionLanguage(code); }
