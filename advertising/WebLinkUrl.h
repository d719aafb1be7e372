#pragma once

// The address of the web-link server's redirect page for a topic.

#include <cstdint>
#include <string>
#include <string_view>

/// Host of the web-link server when the machine names none.
inline constexpr const wchar_t* kDefaultWebLinkHost = L"weblinks.quorl.example";

/// Offset between a topic id and the server's "topic_id".
inline constexpr std::int32_t kWebLinkTopicOffset = 7000;

/// Returns the zone name of a web zone: 1 "UE", 2 "ROTW", 3 "JP", anything else "".
const wchar_t* WebZoneName(int webZone);

/// Tells whether text is a usable server host: a name of letters, digits, dots and hyphens
/// (at most 253 characters, not starting with a dot or hyphen), optionally ":" and a port.
bool IsWebLinkHost(std::wstring_view text);

/// Returns "http://" + host + "/", with the default host when the given one is not usable.
std::wstring WebLinkBaseAddress(std::wstring_view host);

/// Returns base + "link.php?zone=..&language=..&topic_id=..&oem_id=..": the zone's name, the
/// language as given, topicId + 7000 and the partner id shifted right by 8 bits (sign kept).
std::wstring FormatWebLinkURL(std::wstring_view baseAddress, int webZone, std::wstring_view language,
                              std::int32_t topicId, std::int32_t partnerId);

/// Returns "&" + name + "=" + value, neither escaped.
std::wstring FormatWebLinkParameter(std::wstring_view name, std::wstring_view value);
