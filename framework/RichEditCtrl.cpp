#include "framework/RichEditCtrl.h"

#include "framework/SystemLibrary.h"

#include <mutex>
#include <vector>

IMPLEMENT_DYNAMIC(CRichEditCtrl, CWnd)

namespace {
std::once_flag g_richEditOnce;
HMODULE g_richEdit = nullptr;
} // namespace

BOOL AfxInitRichEdit2() noexcept
{
    // Held for the process: controls of the class may outlive any one window of ours.
    std::call_once(g_richEditOnce, [] { g_richEdit = LoadSystemLibrary(L"RICHED20.DLL").release(); });
    return g_richEdit != nullptr;
}

BOOL CRichEditCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (!AfxInitRichEdit2())
        return FALSE;
    return CWnd::Create(L"RichEdit20W", nullptr, style, rect, parent, id);
}

void CRichEditCtrl::SetSel(long start, long end)
{
    CHARRANGE range = {start, end};
    SendMessage(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
}

void CRichEditCtrl::GetSel(long& start, long& end) const
{
    CHARRANGE range = {0, 0};
    SendMessage(EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
    start = range.cpMin;
    end = range.cpMax;
}

DWORD CRichEditCtrl::GetSelectionCharFormat(CHARFORMATW& format) const
{
    format.cbSize = sizeof(format);
    return static_cast<DWORD>(SendMessage(EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format)));
}

BOOL CRichEditCtrl::SetSelectionCharFormat(CHARFORMATW& format)
{
    format.cbSize = sizeof(format);
    return static_cast<BOOL>(SendMessage(EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format)));
}

BOOL CRichEditCtrl::SetDefaultCharFormat(CHARFORMATW& format)
{
    format.cbSize = sizeof(format);
    return static_cast<BOOL>(SendMessage(EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format)));
}

long CRichEditCtrl::GetTextLengthEx(DWORD flags, UINT codePage) const
{
    GETTEXTLENGTHEX request = {flags, codePage};
    return static_cast<long>(SendMessage(EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&request)));
}

long CRichEditCtrl::GetTextRange(long first, long last, CString& text) const
{
    text.Empty();
    if (last <= first)
        return 0;
    std::vector<wchar_t> buffer(static_cast<std::size_t>(last - first) + 1);
    TEXTRANGEW range = {{first, last}, buffer.data()};
    const long read = static_cast<long>(SendMessage(EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range)));
    text = CString(buffer.data(), read > 0 && read <= last - first ? static_cast<int>(read) : 0);
    return text.GetLength();
}
