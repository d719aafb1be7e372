// The reason a failed open gives for its code: the shell's own texts, the system's message, or the
// text for an unknown code filled in with the code.

#include "application/OpenErrorText.h"

#include "resources/resource.h"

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

} // namespace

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

TEST(LinkOpenErrorText, EachShellCodeHasItsReasonAndOthersTheUnknownOne)
{
    const struct {
        std::uint32_t code;
        std::uint32_t id;
    } cases[] = {
        {0, IDS_LINK_ERROR_OUT_OF_RESOURCES},
        {2, IDS_LINK_ERROR_FILE_NOT_FOUND},
        {3, IDS_LINK_ERROR_PATH_NOT_FOUND},
        {5, IDS_LINK_ERROR_ACCESS_DENIED},
        {8, IDS_LINK_ERROR_OUT_OF_MEMORY},
        {11, IDS_LINK_ERROR_BAD_FORMAT},
        {26, IDS_LINK_ERROR_SHARING},
        {27, IDS_LINK_ERROR_ASSOCIATION_INCOMPLETE},
        {28, IDS_LINK_ERROR_DDE_TIMEOUT},
        {29, IDS_LINK_ERROR_DDE_FAILED},
        {30, IDS_LINK_ERROR_DDE_BUSY},
        {31, IDS_LINK_ERROR_NO_ASSOCIATION},
        {32, IDS_LINK_ERROR_DLL_NOT_FOUND},
        {1, 0},
        {4, 0},
        {33, 0},
        {0xFFFFFFFF, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(LinkOpenErrorTextId(c.code), c.id);
    }
}

TEST(LinkOpenErrorText, TheUnknownCodeIsFilledInByReplacementNotByFormat)
{
    EXPECT_EQ(FormatUnknownLinkError(L"Unknown Error (%ld) occurred.", 4), L"Unknown Error (4) occurred.");
    EXPECT_EQ(FormatUnknownLinkError(L"(%ld) %s %n %ld", 7), L"(7) %s %n %ld");
    EXPECT_EQ(FormatUnknownLinkError(L"no number", 7), L"no number");
    EXPECT_EQ(FormatUnknownLinkError(L"%ld", 0xFFFFFFFF), L"-1");
}
