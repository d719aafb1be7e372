#pragma once

// Owner of one counted COM interface reference: released on scope exit, moved, never copied.

#include <unknwn.h>

#include <utility>

template <class T>
class CComPtr {
public:
    CComPtr() noexcept = default;
    /// Takes over a reference the caller already holds.
    explicit CComPtr(T* object) noexcept : m_object(object) {}
    ~CComPtr() { Release(); }
    CComPtr(CComPtr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    CComPtr& operator=(CComPtr&& other) noexcept
    {
        if (this != &other)
        {
            Release();
            m_object = std::exchange(other.m_object, nullptr);
        }
        return *this;
    }
    CComPtr(const CComPtr&) = delete;
    CComPtr& operator=(const CComPtr&) = delete;

    T* Get() const noexcept { return m_object; }
    T* operator->() const noexcept { return m_object; }
    explicit operator bool() const noexcept { return m_object != nullptr; }

    /// Releases the reference held and gives the slot for an out-argument that fills it.
    T** Put() noexcept
    {
        Release();
        return &m_object;
    }
    /// The same slot as an untyped out-argument (CoCreateInstance, QueryInterface).
    void** PutVoid() noexcept { return reinterpret_cast<void**>(Put()); }

    /// Gives the reference back and empties the owner.
    void Release() noexcept
    {
        if (T* object = std::exchange(m_object, nullptr))
            object->Release();
    }
    /// Hands the reference to the caller without releasing it.
    T* Detach() noexcept { return std::exchange(m_object, nullptr); }

private:
    T* m_object = nullptr;
};
