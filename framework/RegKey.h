#pragma once

// Owner of one open registry key: closes it on scope exit, also on early returns.

#include <windows.h>

#include <utility>

namespace framework {

class CRegKey {
public:
    CRegKey() noexcept = default;
    explicit CRegKey(HKEY key) noexcept : m_key(key) {}
    ~CRegKey() { reset(); }

    CRegKey(CRegKey&& other) noexcept : m_key(std::exchange(other.m_key, nullptr)) {}
    CRegKey& operator=(CRegKey&& other) noexcept
    {
        if (this != &other)
            reset(std::exchange(other.m_key, nullptr));
        return *this;
    }
    CRegKey(const CRegKey&) = delete;
    CRegKey& operator=(const CRegKey&) = delete;

    /// Returns the key, still owned by this object.
    HKEY get() const noexcept { return m_key; }

    /// Closes the held key and returns the slot for an API that opens a new one.
    HKEY* put() noexcept
    {
        reset();
        return &m_key;
    }

    /// Closes the held key and takes ownership of another (or none).
    void reset(HKEY key = nullptr) noexcept
    {
        if (m_key != nullptr)
            ::RegCloseKey(m_key);
        m_key = key;
    }

    /// Gives up ownership and returns the key.
    HKEY release() noexcept { return std::exchange(m_key, nullptr); }

    explicit operator bool() const noexcept { return m_key != nullptr; }

private:
    HKEY m_key = nullptr;
};

}  // namespace framework
