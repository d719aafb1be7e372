#pragma once

// Registrar scripts: the text of a "REGISTRY" resource, parsed into a tree of keys and
// planned into a flat list of registry operations. Portable: no platform calls here.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

/// The predefined key a script block is written under.
enum class RegistrarRoot { ClassesRoot, CurrentUser, LocalMachine, Users };

/// How a key takes part in registration and unregistration.
enum class RegistrarKeyFlag {
    None,        // created on register; on unregister its named values go, then the key if empty
    NoRemove,    // created on register; never deleted, only descended into
    ForceRemove, // replaced with its subtree on register; deleted with its subtree on unregister
    Delete,      // deleted with its subtree on register; left alone on unregister
};

enum class RegistrarValueType { String, Dword };

enum class RegistrarMode { Register, Unregister };

struct RegistrarValue {
    std::wstring name; // empty for a key's default value
    RegistrarValueType type = RegistrarValueType::String;
    std::wstring text;        // String only
    std::uint32_t number = 0; // Dword only

    bool operator==(const RegistrarValue&) const = default;
};

struct RegistrarKey {
    std::wstring name;
    RegistrarKeyFlag flag = RegistrarKeyFlag::None;
    std::optional<RegistrarValue> defaultValue;
    std::vector<RegistrarValue> values;
    std::vector<RegistrarKey> children;

    bool operator==(const RegistrarKey&) const = default;
};

struct RegistrarRootBlock {
    RegistrarRoot root = RegistrarRoot::ClassesRoot;
    std::vector<RegistrarKey> keys;

    bool operator==(const RegistrarRootBlock&) const = default;
};

struct RegistrarScript {
    std::vector<RegistrarRootBlock> blocks;

    bool operator==(const RegistrarScript&) const = default;
};

/// Replacement variables by name; names match without regard to ASCII case.
using RegistrarReplacements = std::map<std::wstring, std::wstring>;

struct RegistrarParseResult {
    std::optional<RegistrarScript> script; // empty when the text is malformed
    std::size_t errorOffset = 0;           // character offset of the fault
    std::string error;                     // what is wrong, in plain English

    bool ok() const noexcept { return script.has_value(); }
};

inline constexpr std::size_t kRegistrarMaxScriptLength = 1u << 20;  // characters of input
inline constexpr std::size_t kRegistrarMaxNesting = 32;             // key levels below a root
inline constexpr std::size_t kRegistrarMaxKeyNameLength = 255;      // the registry's own limit
inline constexpr std::size_t kRegistrarMaxValueNameLength = 16383;  // the registry's own limit
inline constexpr std::size_t kRegistrarMaxStringLength = 65535;     // one quoted string, replaced
inline constexpr std::size_t kRegistrarMaxReplacedTotal = 1u << 22; // all replaced text together

/// Parses a registrar script; %NAME% in quoted strings is replaced by the variable's text as it stands.
/// Throws only std::bad_alloc.
RegistrarParseResult ParseRegistrarScript(std::wstring_view text, const RegistrarReplacements& replacements);

enum class RegistrarOpKind {
    CreateKey,        // create the key if missing
    SetValue,         // write value (name empty: the default value)
    DeleteValue,      // delete the named value; a missing one is fine
    DeleteKeyIfEmpty, // delete the key when it has neither subkeys nor values; a missing one is fine
    DeleteTree,       // delete the key with everything below it; a missing one is fine
};

struct RegistrarOperation {
    RegistrarOpKind kind = RegistrarOpKind::CreateKey;
    RegistrarRoot root = RegistrarRoot::ClassesRoot;
    std::wstring keyPath; // below root, components joined by backslashes
    RegistrarValue value; // SetValue: the value; DeleteValue: its name

    bool operator==(const RegistrarOperation&) const = default;
};

/// Returns, in the order to apply them, the registry operations that register or unregister the script.
/// Throws only std::bad_alloc.
std::vector<RegistrarOperation> PlanRegistrarOperations(const RegistrarScript& script, RegistrarMode mode);

} // namespace framework
