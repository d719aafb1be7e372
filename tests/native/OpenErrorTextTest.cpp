// The reason a failed open gives for its code: the shell's own texts, the system's message, or the
// text for an unknown code.

#include "application/OpenErrorText.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// A shell table of two codes and a system that knows three numbers, one of them without text.
std::optional<std::wstring> ShellText(std::uint32_t code)
{
    if (code == 2)
        return L"The specified file was not found.";
    if (code == 31)
        return L"There is no application associated\nwith the given filename extension.";
    return std::nullopt;
}

std::optional<std::wstring> SystemText(std::uint32_t code)
{
    static const std::map<std::uint32_t, std::wstring> messages = {
        {2, L"File not found.\r\n"},
        {4, L"Too many open files.\r\n"},
        {33, L"Locked.\n\r\n"},
        {40, L"\r\n"},
    };
    const auto found = messages.find(code);
    return found != messages.end() ? std::optional<std::wstring>(found->second) : std::nullopt;
}

std::wstring UnknownText(std::uint32_t code)
{
    return L"Unknown " + std::to_wstring(code);
}

}  // namespace

TEST(HelpOpening, ReasonForEachCode)
{
    const OpenErrorTexts texts{ShellText, SystemText, UnknownText};
    const struct {
        std::uint32_t code;
        const wchar_t* reason;
    } cases[] = {
        // The shell's own codes take the module's texts, even where the system has a number alike.
        {2, L"The specified file was not found."},
        {31, L"There is no application associated\nwith the given filename extension."},
        // Other numbers: the system's message without its line break.
        {4, L"Too many open files."},
        {33, L"Locked."},
        // Nothing left of the system's text, or none at all.
        {40, L"Unknown 40"},
        {1234, L"Unknown 1234"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DescribeOpenError(c.code, texts), c.reason) << c.code;
}
