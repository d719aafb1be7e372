#pragma once

// Texts that a deployment may change under HKEY_LOCAL_MACHINE "SOFTWARE\Quorl\Shared" without a new
// build. A missing or unusable value means the built-in default.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Key of the shared machine settings, under HKEY_LOCAL_MACHINE.
inline constexpr const wchar_t* kSharedSettingsKeyPath = L"SOFTWARE\\Quorl\\Shared";

/// One REG_SZ setting: its value name, built-in default and the test a stored text must pass.
struct TextSetting {
    const wchar_t* valueName;
    const wchar_t* defaultValue;
    std::size_t maxLength;
    bool (*accepts)(std::wstring_view text);
};

/// Tells whether text can sign offer URLs: 1 to maxLength printable ASCII characters, no blank.
bool IsSignatureConstantText(std::wstring_view text) noexcept;
/// Tells whether text can be the default cipher key: not empty.
bool IsCipherKeyText(std::wstring_view text) noexcept;

/// Shared with the shop server, which checks the signature of each offer URL.
inline constexpr TextSetting kOfferSignaturePrefixSetting{L"OfferSignaturePrefix", L"KWMZT", 64,
                                                          IsSignatureConstantText};
inline constexpr TextSetting kOfferSignatureSuffixSetting{L"OfferSignatureSuffix", L"RPLD", 64,
                                                          IsSignatureConstantText};
/// Key of RC4Crypt16 when the caller gives none.
inline constexpr TextSetting kDefaultCipherKeySetting{L"DefaultCipherKey", L"Quorl Shared Stream Key 2.0", 256,
                                                      IsCipherKeyText};

/// Returns the stored text when it is there, no longer than the setting's limit and accepted;
/// the setting's default otherwise.
std::wstring TextSettingOrDefault(const TextSetting& setting, const std::optional<std::wstring>& stored);
