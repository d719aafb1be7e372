#pragma once

// The registrar: runs registrar scripts against the real registry, in register or unregister mode.
// A script is parsed whole before anything is written, so a malformed one changes nothing.

#include "framework/RegistrarScript.h"

#include <windows.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace framework {

/// The result of a script that does not parse.
inline constexpr HRESULT kRegistrarSyntaxError = DISP_E_EXCEPTION;

class CRegistrar {
public:
    /// Offers a replacement variable to every script; its text is used as it stands.
    HRESULT AddReplacement(std::wstring_view name, std::wstring_view value) noexcept;

    /// Forgets every replacement variable.
    void ClearReplacements() noexcept;

    /// Runs a script text; answers S_OK, kRegistrarSyntaxError, or the first registry failure.
    HRESULT RunScript(std::wstring_view script, RegistrarMode mode) const noexcept;

    /// Runs the "REGISTRY" resource id of module: UTF-8 text, or UTF-16 (byte-order mark optional).
    HRESULT RunResource(HMODULE module, UINT id, RegistrarMode mode) const noexcept;

    /// Runs script bytes as they are stored in a "REGISTRY" resource.
    HRESULT RunScriptData(const void* data, std::size_t size, RegistrarMode mode) const noexcept;

private:
    RegistrarReplacements m_replacements;
};

/// Decodes resource bytes into script text; false when they are not valid text.
bool DecodeRegistrarScriptData(const void* data, std::size_t size, std::wstring& text);

/// Applies one planned operation to the registry; a missing key or value to delete is success.
HRESULT ApplyRegistrarOperation(const RegistrarOperation& op) noexcept;

} // namespace framework
