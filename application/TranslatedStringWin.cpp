#include "application/TranslatedStringWin.h"

#include "application/TranslatedString.h"
#include "framework/String.h"
#include "language/TranslationTableWin.h"

#include <algorithm>
#include <cstdarg>

bool LookUpTranslation(const wchar_t* text, std::wstring& out)
{
    const std::shared_ptr<const TranslationTable> table = GetTranslationTable();
    return table != nullptr && TranslateText(*table, text, out);
}

BOOL LoadTranslatedString(CString& text, UINT id)
{
    CString loaded;
    if (!loaded.LoadString(id))
        return FALSE;
    std::wstring translation;
    if (LookUpTranslation(loaded, translation))
        text = CString(std::move(translation));
    else
        text = std::move(loaded);
    return TRUE;
}

CString GetTranslatedString(std::uint32_t id)
{
    CString text;
    if (id == 0 || id > 0xFFFF)
        return text;
    LoadTranslatedString(text, static_cast<UINT>(id));
    return text;
}

void FormatTranslatedStrings(CString& out, UINT formatId, const wchar_t* const* inserts, int count)
{
    CString format;
    LoadTranslatedString(format, formatId);
    AfxFormatStrings(out, format, inserts, count);
}

void FormatTranslatedString1(CString& out, UINT formatId, const wchar_t* insert1)
{
    const wchar_t* inserts[] = {insert1};
    FormatTranslatedStrings(out, formatId, inserts, 1);
}

void FormatTranslatedString2(CString& out, UINT formatId, const wchar_t* insert1, const wchar_t* insert2)
{
    const wchar_t* inserts[] = {insert1, insert2};
    FormatTranslatedStrings(out, formatId, inserts, 2);
}

void FormatTranslated(CString& out, UINT formatId, ...)
{
    CString format;
    format.LoadString(formatId);
    std::wstring translation;
    // A translation that asked for other arguments would read what was never passed.
    if (LookUpTranslation(format, translation) && HasSameFormatConversions(format.GetStdString(), translation))
        format = CString(std::move(translation));
    va_list args;
    va_start(args, formatId);
    out.Empty();
    out.FormatV(format, args);
    va_end(args);
}

CString MakeTranslatedString(UINT id)
{
    CString text;
    LoadTranslatedString(text, id);
    return text;
}

int LoadTranslatedStringBuffer(HINSTANCE module, UINT id, wchar_t* buffer, int size)
{
    // LoadStringW with a size of 0 would write a pointer into the caller's buffer.
    if (buffer == nullptr || size < 1)
        return 0;
    const int loaded = ::LoadStringW(module, id, buffer, size);
    if (loaded == 0)
        return 0;
    // Look up the whole English text, not the part that fitted the buffer.
    const wchar_t* resource = nullptr;
    const int length = ::LoadStringW(module, id, reinterpret_cast<LPWSTR>(&resource), 0);
    const std::wstring english = length > 0 && resource != nullptr
                                     ? std::wstring(resource, static_cast<std::size_t>(length))
                                     : std::wstring(buffer, static_cast<std::size_t>(loaded));
    std::wstring translation;
    if (!LookUpTranslation(english.c_str(), translation))
        return loaded;
    const std::size_t copied = std::min(translation.size(), static_cast<std::size_t>(size) - 1);
    std::copy_n(translation.data(), copied, buffer);
    buffer[copied] = L'\0';
    return static_cast<int>(copied);
}

void LoadTranslatedWideString(HINSTANCE module, UINT id, CString& out)
{
    HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(id / 16 + 1), MAKEINTRESOURCEW(6));
    HGLOBAL loaded = found != nullptr ? ::LoadResource(module, found) : nullptr;
    const auto* block = loaded != nullptr ? static_cast<const std::uint16_t*>(::LockResource(loaded)) : nullptr;
    if (block != nullptr)
    {
        std::wstring text;
        if (ReadStringTableEntry(block, ::SizeofResource(module, found) / sizeof(std::uint16_t), id % 16, text) &&
            !text.empty())
            out = CString(std::move(text));
    }
    std::wstring translation;
    if (!out.IsEmpty() && LookUpTranslation(out, translation))
        out = CString(std::move(translation));
}
