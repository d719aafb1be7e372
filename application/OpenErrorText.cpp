#include "application/OpenErrorText.h"

#include "resources/resource.h"

namespace {

struct OpenErrorText {
    std::uint32_t code;
    std::uint32_t stringId;
};

constexpr OpenErrorText kOpenErrorTexts[] = {
    {0, IDS_LINK_ERROR_OUT_OF_RESOURCES}, {2, IDS_LINK_ERROR_FILE_NOT_FOUND},
    {3, IDS_LINK_ERROR_PATH_NOT_FOUND},   {5, IDS_LINK_ERROR_ACCESS_DENIED},
    {8, IDS_LINK_ERROR_OUT_OF_MEMORY},    {11, IDS_LINK_ERROR_BAD_FORMAT},
    {26, IDS_LINK_ERROR_SHARING},         {27, IDS_LINK_ERROR_ASSOCIATION_INCOMPLETE},
    {28, IDS_LINK_ERROR_DDE_TIMEOUT},     {29, IDS_LINK_ERROR_DDE_FAILED},
    {30, IDS_LINK_ERROR_DDE_BUSY},        {31, IDS_LINK_ERROR_NO_ASSOCIATION},
    {32, IDS_LINK_ERROR_DLL_NOT_FOUND},
};

} // namespace

std::uint32_t LinkOpenErrorTextId(std::uint32_t code) noexcept
{
    for (const OpenErrorText& row : kOpenErrorTexts)
    {
        if (row.code == code)
            return row.stringId;
    }
    return 0;
}

std::wstring FormatUnknownLinkError(std::wstring_view format, std::uint32_t code)
{
    static constexpr std::wstring_view kPlaceholder = L"%ld";
    std::wstring text(format);
    const std::size_t at = text.find(kPlaceholder);
    if (at != std::wstring::npos)
        text.replace(at, kPlaceholder.size(), std::to_wstring(static_cast<std::int32_t>(code)));
    return text;
}

std::wstring DescribeOpenError(std::uint32_t code, const OpenErrorTexts& texts)
{
    if (texts.shellText != nullptr)
        if (std::optional<std::wstring> text = texts.shellText(code))
            return *text;
    if (texts.systemText != nullptr)
        if (std::optional<std::wstring> text = texts.systemText(code))
        {
            // The system ends its messages with a line break that a box would show as an empty line.
            while (!text->empty() && (text->back() == L'\n' || text->back() == L'\r'))
                text->pop_back();
            if (!text->empty())
                return *text;
        }
    return texts.unknownText != nullptr ? texts.unknownText(code) : std::wstring();
}
