#pragma once

#include <windows.h>
#include <oleauto.h>
#include <cstdarg>
#include <string>
#include <string_view>
#include <utility>

// CString: a wide (UTF-16) text with value semantics, over std::wstring. Indexes and counts are
// int as callers expect; out-of-range arguments are clamped, never undefined. Allocation failure
// throws std::bad_alloc, which the COM boundary turns into E_OUTOFMEMORY.

class CString {
public:
    /// Makes an empty text.
    CString() = default;
    /// Copies a terminated text; null gives an empty text.
    CString(const wchar_t* text);
    /// Copies length characters of text (null or a negative length give an empty text).
    CString(const wchar_t* text, int length);
    /// Copies a view, embedded nulls included.
    CString(std::wstring_view text);
    /// Copies a standard string.
    CString(const std::wstring& text) : m_text(text) {}
    /// Takes over a standard string.
    CString(std::wstring&& text) noexcept : m_text(std::move(text)) {}
    /// Makes count copies of ch (none for a count below 1).
    CString(wchar_t ch, int count);
    /// Converts narrow text of the ANSI code page; null gives an empty text.
    explicit CString(const char* text);

    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    ~CString() = default;

    /// Returns the number of characters.
    int GetLength() const noexcept { return static_cast<int>(m_text.size()); }
    /// Tells whether the text has no characters.
    bool IsEmpty() const noexcept { return m_text.empty(); }
    /// Makes the text empty.
    void Empty() noexcept { m_text.clear(); }

    /// Returns the character at index, or 0 when index is out of range.
    wchar_t GetAt(int index) const noexcept;
    /// Returns the character at index, or 0 when index is out of range.
    wchar_t operator[](int index) const noexcept { return GetAt(index); }
    /// Replaces the character at index; does nothing when index is out of range.
    void SetAt(int index, wchar_t ch) noexcept;

    /// Returns the terminated text, valid until the next change.
    const wchar_t* GetString() const noexcept { return m_text.c_str(); }
    /// Returns the terminated text, valid until the next change.
    operator const wchar_t*() const noexcept { return m_text.c_str(); }
    /// Returns the text as a standard string.
    const std::wstring& GetStdString() const noexcept { return m_text; }

    /// Appends another text.
    CString& operator+=(const CString& text);
    /// Appends a terminated text; null appends nothing.
    CString& operator+=(const wchar_t* text);
    /// Appends one character.
    CString& operator+=(wchar_t ch);

    friend CString operator+(const CString& a, const CString& b);
    friend CString operator+(const CString& a, const wchar_t* b);
    friend CString operator+(const wchar_t* a, const CString& b);
    friend CString operator+(const CString& a, wchar_t b);

    friend bool operator==(const CString& a, const CString& b) noexcept { return a.m_text == b.m_text; }
    friend bool operator==(const CString& a, const wchar_t* b) noexcept { return a.Compare(b) == 0; }
    friend bool operator<(const CString& a, const CString& b) noexcept { return a.m_text < b.m_text; }
    friend bool operator<(const CString& a, const wchar_t* b) noexcept { return a.Compare(b) < 0; }
    friend bool operator<(const wchar_t* a, const CString& b) noexcept { return b.Compare(a) > 0; }

    /// Compares by code unit: negative, 0 or positive; null compares as empty.
    int Compare(const wchar_t* text) const noexcept;
    /// Compares ignoring case (ordinal, Unicode simple case): negative, 0 or positive.
    int CompareNoCase(const wchar_t* text) const noexcept;

    /// Formats printf-style into this text. As the system's wide printf, %s and %c take wide
    /// arguments (wchar_t*, wchar_t) and %S, %hs take narrow ones. Any length fits; on a bad format
    /// the text stays unchanged and the result is false.
    bool Format(const wchar_t* format, ...);
    /// Formats as Format and appends the result.
    bool AppendFormat(const wchar_t* format, ...);
    /// Formats from an argument list, replacing the text.
    bool FormatV(const wchar_t* format, va_list args);
    /// Formats from an argument list and appends the result.
    bool AppendFormatV(const wchar_t* format, va_list args);

    /// Loads string resource id from the framework's resource module; false (text unchanged) when missing.
    BOOL LoadString(UINT id);
    /// Loads string resource id from the given module; false (text unchanged) when missing.
    BOOL LoadString(HINSTANCE module, UINT id);

    /// Returns the first count characters (all when count exceeds the length).
    CString Left(int count) const;
    /// Returns the characters from first to the end.
    CString Mid(int first) const;
    /// Returns up to count characters from first.
    CString Mid(int first, int count) const;
    /// Returns the last count characters.
    CString Right(int count) const;

    /// Returns the index of ch at or after start, or -1.
    int Find(wchar_t ch, int start = 0) const noexcept;
    /// Returns the index of text at or after start, or -1 (also for null text).
    int Find(const wchar_t* text, int start = 0) const noexcept;
    /// Returns the index of the last ch, or -1.
    int ReverseFind(wchar_t ch) const noexcept;

    /// Replaces every oldCh by newCh; returns how many were replaced.
    int Replace(wchar_t oldCh, wchar_t newCh) noexcept;
    /// Replaces every non-overlapping oldText by newText (null: nothing); returns the count.
    int Replace(const wchar_t* oldText, const wchar_t* newText);
    /// Removes every ch; returns how many were removed.
    int Remove(wchar_t ch) noexcept;
    /// Inserts ch before index (clamped to the text); returns the new length.
    int Insert(int index, wchar_t ch);
    /// Inserts text before index (clamped to the text); returns the new length.
    int Insert(int index, const wchar_t* text);
    /// Deletes up to count characters from index; returns the new length.
    int Delete(int index, int count = 1) noexcept;

    /// Turns the text to upper case by the system's rules.
    CString& MakeUpper() noexcept;
    /// Turns the text to lower case by the system's rules.
    CString& MakeLower() noexcept;
    /// Removes white space at both ends.
    CString& Trim() noexcept;
    /// Removes white space at the start.
    CString& TrimLeft() noexcept;
    /// Removes white space at the end.
    CString& TrimRight() noexcept;

    /// Returns the leading characters that all occur in set.
    CString SpanIncluding(const wchar_t* set) const;
    /// Returns the leading characters up to the first that occurs in set.
    CString SpanExcluding(const wchar_t* set) const;

    /// Returns a writable buffer of at least minLength characters plus a terminator, holding the text.
    wchar_t* GetBuffer(int minLength = 0);
    /// Sets the length to length (new characters are 0) and returns the writable buffer.
    wchar_t* GetBufferSetLength(int length);
    /// Ends buffer access: the length becomes newLength, or up to the first 0 when it is -1.
    void ReleaseBuffer(int newLength = -1) noexcept;

    /// Returns a new BSTR with the text, or null when memory is short.
    BSTR AllocSysString() const noexcept;
    /// Replaces *bstr by a BSTR with the text; returns it, or null (*bstr unchanged) on failure.
    BSTR SetSysString(BSTR* bstr) const noexcept;

private:
    std::wstring m_text;
};

// Insert formatting: "%1" to "%9" in a format are replaced by the inserts.

/// Fills out from format with "%1" to "%9" replaced by inserts[0] to inserts[8]; a number with no
/// insert is left out, a null insert counts as empty, every other character is copied.
void AfxFormatStrings(CString& out, const wchar_t* format, const wchar_t* const* inserts, int count);
