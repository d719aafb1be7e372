#pragma once

#include <cstddef>
#include <memory>

// Length and bounded copies of terminated UTF-16 text.

/// Returns the number of units before the terminator; 0 for null or empty text.
std::size_t GetWideStringLength(const wchar_t* text) noexcept;

/// Returns the number of units before the terminator, looking at no more than maxCount units.
std::size_t GetWideStringLength(const wchar_t* text, std::size_t maxCount) noexcept;

/// Copies at most maxCount units of source (a negative maxCount: all) into destination, cut to
/// destinationCount - 1 units and terminated; returns destination, or null (writing nothing) when
/// source or destination is null or destinationCount is 0.
wchar_t* CopyWideString(const wchar_t* source, wchar_t* destination, std::size_t destinationCount,
                        int maxCount = -1) noexcept;

/// Returns a new array of length + 1 units that holds at most maxCount units of source (a negative
/// maxCount: all), terminated; null for a null source.
std::unique_ptr<wchar_t[]> CopyWideString(const wchar_t* source, int maxCount = -1);

/// UTF-16 to UTF-16: the code page is ignored and the text is copied as CopyWideString does.
wchar_t* ConvertToWide(unsigned codePage, const wchar_t* source, wchar_t* destination, std::size_t destinationCount,
                       int count = -1) noexcept;

/// UTF-16 to UTF-16 as the overload with a code page, which gets code page 1.
wchar_t* ConvertToWide(const wchar_t* source, wchar_t* destination, std::size_t destinationCount,
                       int count = -1) noexcept;

// A heap-held, growable, always terminated UTF-16 text.

class CWideStringBuffer {
public:
    /// An empty text in a buffer of 6 units.
    CWideStringBuffer();
    /// A buffer that holds the other's text.
    CWideStringBuffer(const CWideStringBuffer& other);
    CWideStringBuffer& operator=(const CWideStringBuffer& other);
    virtual ~CWideStringBuffer() = default;

    /// Makes room for a text of n units: grows to 2n + 2 units unless n + 2 already fit.
    void Reserve(std::size_t n);
    /// Replaces the text by a copy of text (null: the empty text).
    void Assign(const wchar_t* text);
    /// Sets the length from the terminator, after the buffer was written through GetBuffer.
    void RecomputeLength() noexcept;

    const wchar_t* GetText() const noexcept { return m_text.get(); }
    /// Writable units of the buffer: GetCapacity() of them.
    wchar_t* GetBuffer() noexcept { return m_text.get(); }
    std::size_t GetLength() const noexcept { return m_length; }
    std::size_t GetCapacity() const noexcept { return m_capacity; }

private:
    std::unique_ptr<wchar_t[]> m_text;
    std::size_t m_capacity;
    std::size_t m_length;
};

/// Returns a buffer that holds count units of text (a negative count: all of it), stopping early at
/// the terminator; the code page is that of ConvertToWide and changes nothing for UTF-16 text.
CWideStringBuffer ToWideStringBuffer(unsigned codePage, const wchar_t* text, int count = -1);
