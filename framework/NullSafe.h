#pragma once

// The GetSafe* members answer null for a null object (a caller's missing parent, say). A compiler
// may assume `this` is never null and drop such a check; passing the pointer through an empty asm
// hides its origin, so the check stays.

namespace framework {

template <class T>
inline const T* Opaque(const T* pointer) noexcept
{
    asm("" : "+r"(pointer));
    return pointer;
}

} // namespace framework
