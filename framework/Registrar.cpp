#include "framework/Registrar.h"

#include "framework/CodePage.h"
#include "framework/ComBoundary.h"
#include "framework/Handles.h"

#include <algorithm>
#include <cstring>

namespace framework {

namespace {

HKEY RootKey(RegistrarRoot root) noexcept
{
    switch (root)
    {
    case RegistrarRoot::ClassesRoot:
        return HKEY_CLASSES_ROOT;
    case RegistrarRoot::CurrentUser:
        return HKEY_CURRENT_USER;
    case RegistrarRoot::LocalMachine:
        return HKEY_LOCAL_MACHINE;
    case RegistrarRoot::Users:
        return HKEY_USERS;
    }
    return nullptr;
}

bool IsMissing(LSTATUS status) noexcept
{
    return status == ERROR_FILE_NOT_FOUND || status == ERROR_PATH_NOT_FOUND;
}

HRESULT FromStatus(LSTATUS status) noexcept
{
    return status == ERROR_SUCCESS ? S_OK : HRESULT_FROM_WIN32(static_cast<DWORD>(status));
}

HRESULT LastErrorOr(HRESULT fallback) noexcept
{
    const DWORD error = ::GetLastError();
    return error != ERROR_SUCCESS ? HRESULT_FROM_WIN32(error) : fallback;
}

bool IsVariableName(std::wstring_view name) noexcept
{
    return !name.empty() && std::all_of(name.begin(), name.end(), [](wchar_t c) {
        return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || (c >= L'0' && c <= L'9') || c == L'_';
    });
}

bool SameVariable(std::wstring_view a, std::wstring_view b) noexcept
{
    auto fold = [](wchar_t c) { return (c >= L'a' && c <= L'z') ? static_cast<wchar_t>(c - 32) : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](wchar_t x, wchar_t y) { return fold(x) == fold(y); });
}

HRESULT SetValue(HKEY key, const RegistrarValue& value) noexcept
{
    const wchar_t* name = value.name.empty() ? nullptr : value.name.c_str();
    if (value.type == RegistrarValueType::Dword)
    {
        const DWORD number = value.number;
        return FromStatus(
            ::RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof(number)));
    }
    const DWORD bytes = static_cast<DWORD>((value.text.size() + 1) * sizeof(wchar_t));
    return FromStatus(::RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.text.c_str()), bytes));
}

} // namespace

HRESULT CRegistrar::AddReplacement(std::wstring_view name, std::wstring_view value) noexcept
{
    if (!IsVariableName(name))
        return E_INVALIDARG;
    return ComBoundary([&]() -> HRESULT {
        // Scripts match names without regard to case, so one name must not stand twice.
        std::erase_if(m_replacements, [&](const auto& entry) { return SameVariable(entry.first, name); });
        m_replacements.emplace(std::wstring(name), std::wstring(value));
        return S_OK;
    });
}

void CRegistrar::ClearReplacements() noexcept
{
    m_replacements.clear();
}

HRESULT CRegistrar::RunScript(std::wstring_view script, RegistrarMode mode) const noexcept
{
    return ComBoundary([&]() -> HRESULT {
        const RegistrarParseResult parsed = ParseRegistrarScript(script, m_replacements);
        if (!parsed.ok())
        {
            const std::string note = "Registrar script error at character " + std::to_string(parsed.errorOffset) +
                                     ": " + parsed.error + "\n";
            ::OutputDebugStringA(note.c_str());
            return kRegistrarSyntaxError;
        }
        for (const RegistrarOperation& op : PlanRegistrarOperations(*parsed.script, mode))
        {
            const HRESULT hr = ApplyRegistrarOperation(op);
            if (FAILED(hr))
                return hr;
        }
        return S_OK;
    });
}

HRESULT CRegistrar::RunScriptData(const void* data, std::size_t size, RegistrarMode mode) const noexcept
{
    if (data == nullptr && size != 0)
        return E_POINTER;
    return ComBoundary([&]() -> HRESULT {
        std::wstring text;
        if (!DecodeRegistrarScriptData(data, size, text))
            return kRegistrarSyntaxError;
        return RunScript(text, mode);
    });
}

HRESULT CRegistrar::RunResource(HMODULE module, UINT id, RegistrarMode mode) const noexcept
{
    ::SetLastError(ERROR_SUCCESS);
    HRSRC info = ::FindResourceW(module, MAKEINTRESOURCEW(id), L"REGISTRY");
    if (info == nullptr)
        return LastErrorOr(E_FAIL);
    HGLOBAL loaded = ::LoadResource(module, info);
    if (loaded == nullptr)
        return LastErrorOr(E_FAIL);
    const void* data = ::LockResource(loaded);
    const DWORD size = ::SizeofResource(module, info);
    if (data == nullptr && size != 0)
        return E_FAIL;
    return RunScriptData(data, size, mode);
}

bool DecodeRegistrarScriptData(const void* data, std::size_t size, std::wstring& text)
{
    text.clear();
    const auto* bytes = static_cast<const unsigned char*>(data);
    if (size == 0)
        return true;
    // Anything longer cannot decode to a script the parser accepts.
    if (size > kRegistrarMaxScriptLength * 4)
        return false;

    // UTF-16: with a byte-order mark, or recognisable by the zero high byte of an ASCII first character.
    const bool bom16 = size >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE;
    if (bom16 || (size >= 2 && bytes[0] != 0 && bytes[1] == 0))
    {
        const std::size_t skip = bom16 ? 2 : 0;
        const std::size_t units = (size - skip) / sizeof(wchar_t);
        text.resize(units);
        std::memcpy(text.data(), bytes + skip, units * sizeof(wchar_t));
        const std::size_t nul = text.find(L'\0');
        if (nul != std::wstring::npos)
            text.resize(nul);
        else if ((size - skip) % sizeof(wchar_t) != 0)
            return false;
        return true;
    }

    std::size_t skip = 0;
    if (size >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)
        skip = 3;
    const auto* begin = reinterpret_cast<const char*>(bytes + skip);
    const std::size_t length = strnlen(begin, size - skip); // resources may carry a trailing NUL
    if (length == 0)
        return true;
    std::optional<std::wstring> wide =
        framework::FromCodePage(CP_UTF8, begin, static_cast<int>(length), MB_ERR_INVALID_CHARS);
    if (!wide)
        return false;
    text = std::move(*wide);
    return true;
}

HRESULT ApplyRegistrarOperation(const RegistrarOperation& op) noexcept
{
    const HKEY root = RootKey(op.root);
    // An empty path would make the deletions act on the whole root.
    if (root == nullptr || op.keyPath.empty())
        return E_INVALIDARG;
    const wchar_t* path = op.keyPath.c_str();
    CRegKey key;
    switch (op.kind)
    {
    case RegistrarOpKind::CreateKey:
        return FromStatus(::RegCreateKeyExW(root, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_QUERY_VALUE, nullptr,
                                            key.put(), nullptr));
    case RegistrarOpKind::SetValue:
    {
        const LSTATUS status = ::RegOpenKeyExW(root, path, 0, KEY_SET_VALUE, key.put());
        if (status != ERROR_SUCCESS)
            return FromStatus(status);
        return SetValue(key.get(), op.value);
    }
    case RegistrarOpKind::DeleteValue:
    {
        LSTATUS status = ::RegOpenKeyExW(root, path, 0, KEY_SET_VALUE, key.put());
        if (status == ERROR_SUCCESS)
            status = ::RegDeleteValueW(key.get(), op.value.name.empty() ? nullptr : op.value.name.c_str());
        return IsMissing(status) ? S_OK : FromStatus(status);
    }
    case RegistrarOpKind::DeleteKeyIfEmpty:
    {
        LSTATUS status = ::RegOpenKeyExW(root, path, 0, KEY_QUERY_VALUE, key.put());
        if (IsMissing(status))
            return S_OK;
        if (status != ERROR_SUCCESS)
            return FromStatus(status);
        DWORD subkeys = 0;
        DWORD values = 0;
        status = ::RegQueryInfoKeyW(key.get(), nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, &values, nullptr,
                                    nullptr, nullptr, nullptr);
        if (status != ERROR_SUCCESS)
            return FromStatus(status);
        if (subkeys != 0 || values != 0)
            return S_OK;
        key.reset();
        status = ::RegDeleteKeyW(root, path);
        return IsMissing(status) ? S_OK : FromStatus(status);
    }
    case RegistrarOpKind::DeleteTree:
    {
        const LSTATUS status = ::RegDeleteTreeW(root, path);
        return IsMissing(status) ? S_OK : FromStatus(status);
    }
    }
    return E_INVALIDARG;
}

} // namespace framework
