/*
 * Reads a product version out of a file's version resource and loads a library only if that
 * version fits a range. Each failed step on the way to a version gives 0.0.0.0.0, so a missing
 * file and one without version information look alike. The range is checked before the loader is
 * called.
 */
#include "language/ModuleVersionWin.h"

#include "framework/ComBoundary.h"

#include <vector>

namespace {
constexpr DWORD kModulePathLength = 1040;
} // namespace

ModuleVersion ReadModuleVersion(const wchar_t* path)
{
    if (path == nullptr)
        return {};
    DWORD ignored = 0;
    const DWORD size = ::GetFileVersionInfoSizeW(path, &ignored);
    if (size == 0)
        return {};
    std::vector<BYTE> block;
    if (!NoThrow(false, [&] { block.resize(size); }))
        return {};
    if (!::GetFileVersionInfoW(path, 0, size, block.data()))
        return {};
    void* root = nullptr;
    UINT rootSize = 0;
    // root points into block rather than to a copy, so block has to outlive every use of info.
    if (!::VerQueryValueW(block.data(), L"\\", &root, &rootSize) || root == nullptr ||
        rootSize < sizeof(VS_FIXEDFILEINFO))
        return {};
    const auto* info = static_cast<const VS_FIXEDFILEINFO*>(root);
    if (info->dwSignature != 0xFEEF04BD)
        return {};
    // Each 32-bit half packs two fields, high word first: 0x00020005 in the MS half gives major 2,
    // minor 5.
    return ModuleVersion(HIWORD(info->dwProductVersionMS), LOWORD(info->dwProductVersionMS),
                         HIWORD(info->dwProductVersionLS), LOWORD(info->dwProductVersionLS));
}

ModuleVersion GetModuleVersion(HMODULE module)
{
    wchar_t path[kModulePathLength] = {};
    const DWORD length = ::GetModuleFileNameW(module, path, kModulePathLength);
    // A full buffer means the path was cut, and a cut path names another file.
    if (length == 0 || length >= kModulePathLength)
        return {};
    return ReadModuleVersion(path);
}

UniqueLibrary LoadLibraryIfVersionInRange(const wchar_t* path, const ModuleVersion* minimum,
                                          const ModuleVersion* maximum, DWORD* error, DWORD loadFlags)
{
    const ModuleVersion version = ReadModuleVersion(path);
    if ((minimum != nullptr && CompareModuleVersion(*minimum, version)) ||
        (maximum != nullptr && CompareModuleVersion(version, *maximum)))
    {
        if (error != nullptr)
            *error = ERROR_REVISION_MISMATCH;
        return nullptr;
    }
    if (error != nullptr)
        *error = 0;
    UniqueLibrary library(path != nullptr ? ::LoadLibraryExW(path, nullptr, loadFlags) : nullptr);
    // A null path never reached the loader, so there is no last error of its own to report.
    if (!library && error != nullptr)
        *error = path != nullptr ? ::GetLastError() : ERROR_INVALID_PARAMETER;
    return library;
}
