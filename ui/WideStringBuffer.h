#pragma once

// A heap-held, growable, always terminated UTF-16 text.

#include <cstddef>
#include <memory>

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
