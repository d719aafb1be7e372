#include "framework/ComboBox.h"

#include <vector>

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(L"COMBOBOX", nullptr, style, rect, parent, id);
}

void CComboBox::GetLBText(int index, CString& text) const
{
    text.Empty();
    const int length = GetLBTextLen(index);
    if (length <= 0)
        return;
    std::vector<wchar_t> buffer(static_cast<std::size_t>(length) + 1);
    const int read = static_cast<int>(
        SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer.data())));
    text = CString(buffer.data(), read > 0 && read <= length ? read : 0);
}

void CComboBox::DrawItem(LPDRAWITEMSTRUCT /*item*/) {}

void CComboBox::MeasureItem(LPMEASUREITEMSTRUCT /*item*/) {}

BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    return OwnerDrawChildNotify(*this, message, wParam, lParam, result);
}
