#include "advertising/WebLink.h"

STDMETHODIMP CWebLink::SetLink(long, BSTR) { return E_NOTIMPL; }
STDMETHODIMP CWebLink::GetLinkId(long* topicId) { return NotImplementedYet(topicId); }
STDMETHODIMP CWebLink::GetURL(BSTR* url) { return NotImplementedYet(url); }
STDMETHODIMP CWebLink::Open() { return E_NOTIMPL; }
STDMETHODIMP CWebLink::AddParameter(BSTR, BSTR) { return E_NOTIMPL; }
