#include "framework/LockedValue.h"

bool CLockedValue<BSTR>::Set(const wchar_t* text) noexcept
{
    BSTR copy = nullptr;
    if (text != nullptr)
    {
        copy = ::SysAllocString(text);
        if (copy == nullptr)
            return false;
    }
    m_value.reset(copy);
    return true;
}

HRESULT CLockedValue<BSTR>::CopyTo(BSTR* out) const noexcept
{
    if (out == nullptr)
        return E_POINTER;
    *out = nullptr;
    if (m_value == nullptr)
        return S_OK;
    *out = ::SysAllocStringLen(m_value.get(), ::SysStringLen(m_value.get()));
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}
