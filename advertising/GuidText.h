#pragma once

// Form check of a class identifier as the registry holds it.

#include <string_view>

/// Tells whether text is exactly a braced GUID, "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}".
bool IsBracedGuidText(std::wstring_view text) noexcept;
