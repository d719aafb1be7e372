#pragma once

// One move-only owner for every kind of handle: the kind's traits say which value holds nothing and
// how a held value is closed. Each handle kind gets a named alias (framework/Handles.h on Windows).

#include <cstddef>
#include <cstdio>
#include <utility>

namespace framework {

/// Traits: `using type`, `static type Invalid() noexcept`, `static void Close(type) noexcept`; and,
/// for owners that are counted, `static void Count(int delta) noexcept` (+1 taken, -1 closed or let go).
template <class Traits>
class UniqueAny {
public:
    using pointer = typename Traits::type;

    UniqueAny() noexcept = default;
    UniqueAny(std::nullptr_t) noexcept {}
    explicit UniqueAny(pointer value) noexcept { reset(value); }
    ~UniqueAny() { reset(); }

    UniqueAny(UniqueAny&& other) noexcept { reset(other.release()); }
    UniqueAny& operator=(UniqueAny&& other) noexcept
    {
        if (this != &other)
            reset(other.release());
        return *this;
    }
    UniqueAny(const UniqueAny&) = delete;
    UniqueAny& operator=(const UniqueAny&) = delete;

    /// Returns the value, still owned by this object.
    pointer get() const noexcept { return m_value; }

    /// Closes the held value and returns the slot for an API that opens a new one.
    pointer* put() noexcept
    {
        static_assert(!kCounted, "a counted owner must see what it takes");
        reset();
        return &m_value;
    }

    /// Closes the held value and takes ownership of another (or none).
    void reset(pointer value = Traits::Invalid()) noexcept
    {
        const pointer old = std::exchange(m_value, value);
        if (old != Traits::Invalid())
        {
            Traits::Close(old);
            Count(-1);
        }
        if (value != Traits::Invalid())
            Count(+1);
    }

    /// Gives up ownership and returns the value.
    pointer release() noexcept
    {
        const pointer value = std::exchange(m_value, Traits::Invalid());
        if (value != Traits::Invalid())
            Count(-1);
        return value;
    }

    void swap(UniqueAny& other) noexcept { std::swap(m_value, other.m_value); }

    explicit operator bool() const noexcept { return m_value != Traits::Invalid(); }
    /// True when nothing is held.
    friend bool operator==(const UniqueAny& owner, std::nullptr_t) noexcept { return !owner; }

private:
    static constexpr bool kCounted = requires { Traits::Count(1); };

    static void Count(int delta) noexcept
    {
        if constexpr (kCounted)
            Traits::Count(delta);
    }

    pointer m_value = Traits::Invalid();
};

/// A C runtime file, closed with fclose.
struct FileTraits {
    using type = std::FILE*;
    static type Invalid() noexcept { return nullptr; }
    static void Close(type file) noexcept { std::fclose(file); }
};
using UniqueFile = UniqueAny<FileTraits>;

} // namespace framework
