#include "framework/ModuleFileName.h"

namespace {

// The longest path the system hands out.
constexpr DWORD kMaxPathLength = 32768;

} // namespace

std::wstring ReadModuleFileName(HMODULE module, DWORD initialLength)
{
    std::wstring path;
    for (DWORD length = initialLength > 0 ? initialLength : MAX_PATH;; length *= 2)
    {
        length = length < kMaxPathLength ? length : kMaxPathLength;
        path.resize(length);
        const DWORD written = ::GetModuleFileNameW(module, path.data(), length);
        if (written == 0)
            return {};
        // A full buffer means the path was cut: it may be longer still.
        if (written < length)
        {
            path.resize(written);
            return path;
        }
        if (length == kMaxPathLength)
            return {};
    }
}
