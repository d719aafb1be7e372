#include "ui/HandCursor.h"

#include "framework/Handles.h"

#include <string>

namespace {
constexpr UINT kWindowsDirectoryCapacity = 1040;
constexpr WORD kHandCursorId = 106;
} // namespace

CIconHandle CopyOwnCursor(HCURSOR cursor) noexcept
{
    return CIconHandle(cursor != nullptr ? ::CopyIcon(cursor) : nullptr);
}

CIconHandle LoadHandCursor() noexcept
{
    wchar_t directory[kWindowsDirectoryCapacity] = {};
    const UINT length = ::GetWindowsDirectoryW(directory, kWindowsDirectoryCapacity);
    if (length == 0 || length >= kWindowsDirectoryCapacity)
        return CIconHandle();
    try
    {
        const std::wstring path = std::wstring(directory, length) + L"\\winhlp32.exe";
        // Only its resources are wanted: nothing of the program runs.
        const UniqueLibrary program(::LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
        if (!program)
            return CIconHandle();
        // The copy belongs to the caller, so the library can go.
        return CopyOwnCursor(::LoadCursorW(program.get(), MAKEINTRESOURCEW(kHandCursorId)));
    }
    catch (...)
    {
        return CIconHandle();
    }
}
