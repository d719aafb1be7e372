#include "framework/String.h"

#include "framework/CodePage.h"
#include "framework/ModuleState.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <string>

namespace {

// Clamps a caller's int into [0, limit].
std::size_t Clamp(int value, std::size_t limit) noexcept
{
    if (value <= 0)
        return 0;
    return static_cast<std::size_t>(value) < limit ? static_cast<std::size_t>(value) : limit;
}

// The system's wide printf, whose %s is wide; the C99 functions MinGW maps vswprintf to read it as narrow.
bool FormatInto(std::wstring& out, const wchar_t* format, va_list args)
{
    if (format == nullptr)
        return false;
    va_list counting;
    va_copy(counting, args);
    const int needed = ::_vscwprintf(format, counting);
    va_end(counting);
    if (needed < 0)
        return false;
    std::wstring text(static_cast<std::size_t>(needed), L'\0');
    va_list writing;
    va_copy(writing, args);
    // needed + 1 lets the function write its terminator into the string's own terminator slot.
    const int written = ::_vsnwprintf(text.data(), static_cast<std::size_t>(needed) + 1, format, writing);
    va_end(writing);
    if (written != needed)
        return false;
    out = std::move(text);
    return true;
}

} // namespace

CString::CString(const wchar_t* text)
{
    if (text != nullptr)
        m_text = text;
}

CString::CString(const wchar_t* text, int length)
{
    if (text != nullptr && length > 0)
        m_text.assign(text, static_cast<std::size_t>(length));
}

CString::CString(std::wstring_view text) : m_text(text) {}

CString::CString(wchar_t ch, int count)
{
    if (count > 0)
        m_text.assign(static_cast<std::size_t>(count), ch);
}

CString::CString(const char* text)
{
    if (text == nullptr || *text == '\0')
        return;
    if (std::optional<std::wstring> wide = framework::FromCodePage(CP_ACP, text))
        m_text = std::move(*wide);
}

wchar_t CString::GetAt(int index) const noexcept
{
    return (index >= 0 && index < GetLength()) ? m_text[static_cast<std::size_t>(index)] : L'\0';
}

void CString::SetAt(int index, wchar_t ch) noexcept
{
    if (index >= 0 && index < GetLength())
        m_text[static_cast<std::size_t>(index)] = ch;
}

CString& CString::operator+=(const CString& text)
{
    m_text += text.m_text;
    return *this;
}

CString& CString::operator+=(const wchar_t* text)
{
    if (text != nullptr)
        m_text += text;
    return *this;
}

CString& CString::operator+=(wchar_t ch)
{
    m_text += ch;
    return *this;
}

CString operator+(const CString& a, const CString& b)
{
    CString result(a);
    result += b;
    return result;
}

CString operator+(const CString& a, const wchar_t* b)
{
    CString result(a);
    result += b;
    return result;
}

CString operator+(const wchar_t* a, const CString& b)
{
    CString result(a);
    result += b;
    return result;
}

CString operator+(const CString& a, wchar_t b)
{
    CString result(a);
    result += b;
    return result;
}

int CString::Compare(const wchar_t* text) const noexcept
{
    return m_text.compare(text != nullptr ? text : L"");
}

int CString::CompareNoCase(const wchar_t* text) const noexcept
{
    const wchar_t* other = text != nullptr ? text : L"";
    const int result =
        ::CompareStringOrdinal(m_text.c_str(), GetLength(), other, static_cast<int>(std::wcslen(other)), TRUE);
    return result == CSTR_LESS_THAN ? -1 : result == CSTR_GREATER_THAN ? 1 : 0;
}

bool CString::Format(const wchar_t* format, ...)
{
    va_list args;
    va_start(args, format);
    const bool ok = FormatV(format, args);
    va_end(args);
    return ok;
}

bool CString::AppendFormat(const wchar_t* format, ...)
{
    va_list args;
    va_start(args, format);
    const bool ok = AppendFormatV(format, args);
    va_end(args);
    return ok;
}

bool CString::FormatV(const wchar_t* format, va_list args)
{
    // Into a temporary first: an argument may be this text itself.
    std::wstring text;
    if (!FormatInto(text, format, args))
        return false;
    m_text = std::move(text);
    return true;
}

bool CString::AppendFormatV(const wchar_t* format, va_list args)
{
    std::wstring text;
    if (!FormatInto(text, format, args))
        return false;
    m_text += text;
    return true;
}

BOOL CString::LoadString(UINT id)
{
    return LoadString(AfxGetResourceHandle(), id);
}

BOOL CString::LoadString(HINSTANCE module, UINT id)
{
    // A buffer size of 0 hands back a pointer into the resource itself, so any length loads whole.
    const wchar_t* resource = nullptr;
    const int length = ::LoadStringW(module, id, reinterpret_cast<LPWSTR>(&resource), 0);
    if (length <= 0 || resource == nullptr)
        return FALSE;
    m_text.assign(resource, static_cast<std::size_t>(length));
    return TRUE;
}

CString CString::Left(int count) const
{
    return CString(std::wstring_view(m_text).substr(0, Clamp(count, m_text.size())));
}

CString CString::Mid(int first) const
{
    return CString(std::wstring_view(m_text).substr(Clamp(first, m_text.size())));
}

CString CString::Mid(int first, int count) const
{
    const std::size_t start = Clamp(first, m_text.size());
    return CString(std::wstring_view(m_text).substr(start, Clamp(count, m_text.size() - start)));
}

CString CString::Right(int count) const
{
    const std::size_t length = Clamp(count, m_text.size());
    return CString(std::wstring_view(m_text).substr(m_text.size() - length));
}

int CString::Find(wchar_t ch, int start) const noexcept
{
    if (start < 0 || start >= GetLength())
        return -1;
    const std::size_t found = m_text.find(ch, static_cast<std::size_t>(start));
    return found == std::wstring::npos ? -1 : static_cast<int>(found);
}

int CString::Find(const wchar_t* text, int start) const noexcept
{
    if (text == nullptr || start < 0 || start > GetLength())
        return -1;
    const std::size_t found = m_text.find(text, static_cast<std::size_t>(start));
    return found == std::wstring::npos ? -1 : static_cast<int>(found);
}

int CString::ReverseFind(wchar_t ch) const noexcept
{
    const std::size_t found = m_text.rfind(ch);
    return found == std::wstring::npos ? -1 : static_cast<int>(found);
}

int CString::Replace(wchar_t oldCh, wchar_t newCh) noexcept
{
    int count = 0;
    for (wchar_t& ch : m_text)
    {
        if (ch == oldCh)
        {
            ch = newCh;
            ++count;
        }
    }
    return count;
}

int CString::Replace(const wchar_t* oldText, const wchar_t* newText)
{
    if (oldText == nullptr || *oldText == L'\0')
        return 0;
    const std::wstring_view from(oldText);
    const std::wstring_view to(newText != nullptr ? newText : L"");
    std::wstring result;
    int count = 0;
    std::size_t pos = 0;
    for (std::size_t found; (found = m_text.find(from, pos)) != std::wstring::npos; pos = found + from.size())
    {
        result.append(m_text, pos, found - pos);
        result.append(to);
        ++count;
    }
    if (count > 0)
    {
        result.append(m_text, pos, std::wstring::npos);
        m_text = std::move(result);
    }
    return count;
}

int CString::Remove(wchar_t ch) noexcept
{
    return static_cast<int>(std::erase(m_text, ch));
}

int CString::Insert(int index, wchar_t ch)
{
    m_text.insert(Clamp(index, m_text.size()), 1, ch);
    return GetLength();
}

int CString::Insert(int index, const wchar_t* text)
{
    if (text != nullptr)
    {
        // Through a copy: text may point into this string.
        const std::wstring copy(text);
        m_text.insert(Clamp(index, m_text.size()), copy);
    }
    return GetLength();
}

int CString::Delete(int index, int count) noexcept
{
    const std::size_t start = Clamp(index, m_text.size());
    m_text.erase(start, Clamp(count, m_text.size() - start));
    return GetLength();
}

CString& CString::MakeUpper() noexcept
{
    if (!m_text.empty())
        ::CharUpperBuffW(m_text.data(), static_cast<DWORD>(m_text.size()));
    return *this;
}

CString& CString::MakeLower() noexcept
{
    if (!m_text.empty())
        ::CharLowerBuffW(m_text.data(), static_cast<DWORD>(m_text.size()));
    return *this;
}

CString& CString::Trim() noexcept
{
    return TrimRight().TrimLeft();
}

CString& CString::TrimLeft() noexcept
{
    std::size_t first = 0;
    while (first < m_text.size() && std::iswspace(m_text[first]))
        ++first;
    m_text.erase(0, first);
    return *this;
}

CString& CString::TrimRight() noexcept
{
    std::size_t end = m_text.size();
    while (end > 0 && std::iswspace(m_text[end - 1]))
        --end;
    m_text.erase(end);
    return *this;
}

CString CString::SpanIncluding(const wchar_t* set) const
{
    if (set == nullptr)
        return CString();
    return Left(static_cast<int>(std::min(m_text.find_first_not_of(set), m_text.size())));
}

CString CString::SpanExcluding(const wchar_t* set) const
{
    if (set == nullptr)
        return *this;
    return Left(static_cast<int>(std::min(m_text.find_first_of(set), m_text.size())));
}

wchar_t* CString::GetBuffer(int minLength)
{
    if (minLength > GetLength())
        m_text.resize(static_cast<std::size_t>(minLength));
    return m_text.data();
}

wchar_t* CString::GetBufferSetLength(int length)
{
    m_text.resize(Clamp(length, m_text.max_size()));
    return m_text.data();
}

void CString::ReleaseBuffer(int newLength) noexcept
{
    const std::size_t length = newLength < 0 ? std::wcslen(m_text.c_str()) : Clamp(newLength, m_text.size());
    m_text.resize(length);
}

BSTR CString::AllocSysString() const noexcept
{
    return ::SysAllocStringLen(m_text.data(), static_cast<UINT>(m_text.size()));
}

BSTR CString::SetSysString(BSTR* bstr) const noexcept
{
    if (bstr == nullptr)
        return nullptr;
    if (!::SysReAllocStringLen(bstr, m_text.data(), static_cast<UINT>(m_text.size())))
        return nullptr;
    return *bstr;
}

void AfxFormatStrings(CString& out, const wchar_t* format, const wchar_t* const* inserts, int count)
{
    std::wstring result;
    for (const wchar_t* p = format != nullptr ? format : L""; *p != L'\0'; ++p)
    {
        if (p[0] == L'%' && p[1] >= L'1' && p[1] <= L'9')
        {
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
