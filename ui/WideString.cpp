#include "ui/WideString.h"

#include <algorithm>
#include <cwchar>
#include <limits>
#include <new>
#include <string>

namespace {

std::size_t CountToCopy(const wchar_t* source, int maxCount) noexcept
{
    return maxCount < 0 ? GetWideStringLength(source) : GetWideStringLength(source, static_cast<std::size_t>(maxCount));
}

} // namespace

std::size_t GetWideStringLength(const wchar_t* text) noexcept
{
    return text != nullptr ? std::wcslen(text) : 0;
}

std::size_t GetWideStringLength(const wchar_t* text, std::size_t maxCount) noexcept
{
    if (text == nullptr)
        return 0;
    std::size_t length = 0;
    while (length < maxCount && text[length] != L'\0')
        ++length;
    return length;
}

wchar_t* CopyWideString(const wchar_t* source, wchar_t* destination, std::size_t destinationCount,
                        int maxCount) noexcept
{
    if (source == nullptr || destination == nullptr || destinationCount == 0)
        return nullptr;
    const std::size_t count = std::min(CountToCopy(source, maxCount), destinationCount - 1);
    // The ranges may overlap when a caller copies a text onto itself.
    std::wmemmove(destination, source, count);
    destination[count] = L'\0';
    return destination;
}

std::unique_ptr<wchar_t[]> CopyWideString(const wchar_t* source, int maxCount)
{
    if (source == nullptr)
        return nullptr;
    const std::size_t length = GetWideStringLength(source);
    auto copy = std::make_unique<wchar_t[]>(length + 1);
    CopyWideString(source, copy.get(), length + 1, maxCount);
    return copy;
}

wchar_t* ConvertToWide(unsigned /*codePage*/, const wchar_t* source, wchar_t* destination, std::size_t destinationCount,
                       int count) noexcept
{
    return CopyWideString(source, destination, destinationCount, count);
}

wchar_t* ConvertToWide(const wchar_t* source, wchar_t* destination, std::size_t destinationCount, int count) noexcept
{
    return ConvertToWide(1u, source, destination, destinationCount, count);
}

namespace {

constexpr std::size_t kInitialCapacity = 6;

} // namespace

CWideStringBuffer::CWideStringBuffer()
    : m_text(std::make_unique<wchar_t[]>(kInitialCapacity)), m_capacity(kInitialCapacity), m_length(0)
{}

CWideStringBuffer::CWideStringBuffer(const CWideStringBuffer& other) : CWideStringBuffer()
{
    Reserve(other.m_length);
    std::wmemcpy(m_text.get(), other.m_text.get(), other.m_length);
    std::wmemset(m_text.get() + other.m_length, L'\0', m_capacity - other.m_length);
    m_length = other.m_length;
}

CWideStringBuffer& CWideStringBuffer::operator=(const CWideStringBuffer& other)
{
    if (this != &other)
        Assign(other.GetText());
    return *this;
}

void CWideStringBuffer::Reserve(std::size_t n)
{
    if (n > std::numeric_limits<std::size_t>::max() / 2 / sizeof(wchar_t) - 1)
        throw std::bad_alloc();
    if (m_capacity >= n + 2)
        return;
    const std::size_t capacity = 2 * n + 2;
    auto text = std::make_unique<wchar_t[]>(capacity);
    std::wmemcpy(text.get(), m_text.get(), m_capacity);
    m_text = std::move(text);
    m_capacity = capacity;
}

void CWideStringBuffer::Assign(const wchar_t* text)
{
    // A text inside this buffer would be freed by a growing Reserve; copy it out first.
    if (text != nullptr && text >= m_text.get() && text < m_text.get() + m_capacity)
    {
        const std::wstring own(text, GetWideStringLength(text, m_capacity - (text - m_text.get())));
        Assign(own.c_str());
        return;
    }
    const std::size_t length = GetWideStringLength(text);
    Reserve(length);
    if (text == nullptr)
        m_text[0] = L'\0';
    else
        CopyWideString(text, m_text.get(), m_capacity);
    RecomputeLength();
}

void CWideStringBuffer::RecomputeLength() noexcept
{
    m_length = GetWideStringLength(m_text.get(), m_capacity);
    if (m_length == m_capacity)
    {
        // Written without a terminator: the last unit becomes one.
        m_length = m_capacity - 1;
        m_text[m_length] = L'\0';
    }
}

CWideStringBuffer ToWideStringBuffer(unsigned codePage, const wchar_t* text, int count)
{
    CWideStringBuffer buffer;
    if (text == nullptr)
        return buffer;
    // Never reads past the terminator, even when count claims more units.
    const std::size_t units =
        count < 0 ? GetWideStringLength(text) : GetWideStringLength(text, static_cast<std::size_t>(count));
    std::wstring converted(units + 1, L'\0');
    if (ConvertToWide(codePage, text, converted.data(), converted.size(), count) != nullptr)
        buffer.Assign(converted.c_str());
    return buffer;
}
