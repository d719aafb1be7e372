#include "framework/FormatStrings.h"

#include <string>

void AfxFormatStrings(CString& out, const wchar_t* format, const wchar_t* const* inserts, int count)
{
    std::wstring result;
    for (const wchar_t* p = format != nullptr ? format : L""; *p != L'\0'; ++p) {
        if (p[0] == L'%' && p[1] >= L'1' && p[1] <= L'9') {
            const int index = p[1] - L'1';
            if (inserts != nullptr && index < count && inserts[index] != nullptr)
                result += inserts[index];
            ++p;
            continue;
        }
        result += *p;
    }
    out = CString(std::move(result));
}
