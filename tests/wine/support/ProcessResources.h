#pragma once

// What the test process holds of the system, counted the ways that work under Wine: free TLS slots
// by taking them all, kernel handles from the system's handle list (GetProcessHandleCount answers 0
// there), and committed private memory by walking the address space.

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace resources {
/// Counts the TLS slots still free, by allocating every one and giving them back.
inline std::size_t FreeTlsSlots()
{
    std::vector<DWORD> taken;
    for (DWORD slot; (slot = ::TlsAlloc()) != TLS_OUT_OF_INDEXES;)
        taken.push_back(slot);
    for (const DWORD slot : taken)
        ::TlsFree(slot);
    return taken.size();
}

// One entry of the system's handle list (information class 16), as the system lays it out.
struct SystemHandleEntry {
    ULONG ownerProcessId;
    BYTE objectType;
    BYTE flags;
    USHORT handleValue;
    PVOID object;
    ULONG grantedAccess;
};

/// Counts the kernel handles the process holds; -1 when the system does not say.
inline long HandleCount()
{
    using QueryFn = LONG(WINAPI*)(ULONG, PVOID, ULONG, PULONG);
    static const auto query = reinterpret_cast<QueryFn>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "NtQuerySystemInformation")));
    if (query == nullptr)
        return -1;
    constexpr LONG kLengthMismatch = static_cast<LONG>(0xC0000004);
    std::vector<std::uint8_t> buffer(1 << 16);
    for (;;)
    {
        ULONG needed = 0;
        const LONG status = query(16, buffer.data(), static_cast<ULONG>(buffer.size()), &needed);
        if (status == kLengthMismatch && buffer.size() < (64u << 20))
        {
            buffer.resize(std::max<std::size_t>(buffer.size() * 2, needed + 4096));
            continue;
        }
        if (status != 0)
            return -1;
        break;
    }
    const ULONG count = *reinterpret_cast<const ULONG*>(buffer.data());
    const auto* entries = reinterpret_cast<const SystemHandleEntry*>(buffer.data() + sizeof(ULONG_PTR));
    const DWORD self = ::GetCurrentProcessId();
    long own = 0;
    for (ULONG i = 0; i < count; ++i)
        own += entries[i].ownerProcessId == self ? 1 : 0;
    return own;
}

/// Sums the committed private pages of the address space, in bytes.
inline std::size_t CommittedPrivateBytes()
{
    std::size_t total = 0;
    MEMORY_BASIC_INFORMATION info = {};
    for (const char* at = nullptr; ::VirtualQuery(at, &info, sizeof info) == sizeof info;
         at = static_cast<const char*>(info.BaseAddress) + info.RegionSize)
    {
        if (info.State == MEM_COMMIT && info.Type == MEM_PRIVATE)
            total += info.RegionSize;
        if (static_cast<const char*>(info.BaseAddress) + info.RegionSize < at)
            break;
    }
    return total;
}

/// The three counts together, taken at one moment.
struct Snapshot {
    std::size_t freeTlsSlots = FreeTlsSlots();
    long handles = HandleCount();
    std::size_t privateBytes = CommittedPrivateBytes();
};
} // namespace resources
