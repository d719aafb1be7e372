#include "presentation/OfferText.h"

#include "resources/resource.h"
#include "ui/DlgButtonTable.h"

#include <string_view>

namespace {

constexpr std::wstring_view kProduct = L"$PRODUCT";
constexpr std::wstring_view kMissingFeatures = L"$MISSING_FEATURE_LIST";

void RemoveAll(std::wstring& text, std::wstring_view item)
{
    for (std::size_t at = text.find(item); at != std::wstring::npos; at = text.find(item, at))
        text.erase(at, item.size());
}

} // namespace

std::int64_t UnixSecondsFromFileTime(std::uint64_t fileTime) noexcept
{
    constexpr std::int64_t kIntervalsPerSecond = 10'000'000;
    constexpr std::int64_t kSecondsFrom1601To1970 = 11'644'473'600;
    return static_cast<std::int64_t>(fileTime / kIntervalsPerSecond) - kSecondsFrom1601To1970;
}

bool IsDiscountPeriod(std::int64_t now) noexcept
{
    return now < kDiscountPeriodEnd;
}

OfferTextChoice ChooseOfferText(std::uint32_t textId, std::uint32_t alternativeId, std::int32_t discount,
                                std::int64_t now) noexcept
{
    if (discount == -1)
        return {textId, false};
    if (IsDiscountPeriod(now))
        return {textId, true};
    return {alternativeId != 0 ? alternativeId : textId, false};
}

std::wstring FillDiscount(const std::wstring& text, std::int32_t discount)
{
    const std::wstring number = std::to_wstring(discount);
    std::wstring out;
    out.reserve(text.size() + number.size());
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == L'%' && i + 1 < text.size() && text[i + 1] == L'd')
        {
            out += number;
            ++i;
        }
        else if (text[i] == L'%' && i + 1 < text.size() && text[i + 1] == L'%')
        {
            out += L'%';
            ++i;
        }
        else
        {
            out += text[i];
        }
    }
    return out;
}

std::wstring RemoveDiscountItems(std::wstring text)
{
    RemoveAll(text, L"%d %%");
    RemoveAll(text, L"%d%%");
    return text;
}

std::wstring NeutraliseMarkup(const std::wstring& text)
{
    std::wstring out = text;
    for (wchar_t& c : out)
    {
        if (c == L'<')
            c = L'\u2039';
        else if (c == L'>')
            c = L'\u203A';
    }
    return out;
}

std::wstring ReplaceOfferPlaceholders(const std::wstring& text, const std::wstring& product,
                                      const std::wstring& missingFeatures)
{
    const std::wstring safeProduct = NeutraliseMarkup(product);
    const std::wstring safeFeatures = NeutraliseMarkup(missingFeatures);
    std::wstring out;
    const std::wstring_view rest(text);
    std::size_t i = 0;
    while (i < rest.size())
    {
        if (rest.substr(i).starts_with(kProduct))
        {
            out += safeProduct;
            i += kProduct.size();
        }
        else if (rest.substr(i).starts_with(kMissingFeatures))
        {
            out += safeFeatures;
            i += kMissingFeatures.size();
        }
        else
        {
            out += rest[i++];
        }
    }
    return out;
}

std::wstring ExpandOfferTextCore(const std::wstring& text, const OfferTextChoice& choice, std::int32_t discount,
                                 const std::wstring& product, const std::wstring& missingFeatures)
{
    const std::wstring filled = choice.fillDiscount ? FillDiscount(text, discount) : text;
    return ReplaceOfferPlaceholders(RemoveDiscountItems(filled), product, missingFeatures);
}

void AppendMissingFeature(std::wstring& list, const std::wstring& name)
{
    if (!list.empty())
        list += L", ";
    list += name;
}

std::wstring UpgradeProgramPath(const std::wstring& modulePath)
{
    // Without a directory the program would be looked for in the current one: none at all then.
    const std::size_t slash = modulePath.find_last_of(L"\\/");
    if (slash == std::wstring::npos)
        return {};
    return modulePath.substr(0, slash + 1) + kUpgradeProgramName;
}

std::wstring UpgradeCommandLine(const std::wstring& programPath, const std::wstring& offerCode)
{
    return L"\"" + programPath + L"\" SendData " + offerCode;
}

const GenericAdverMessageInfo GenericAdverMessageTable[kGenericAdverMessageCount] = {
    {-1, 0, 0, 0, 0, IDB_BANNER_DEFAULT, nullptr, 0},
    {2, DlgButtonInstall | DlgButtonCancel, IDS_MOBILE_APP_CAPTION, IDS_MOBILE_APP_NAME, IDS_MOBILE_APP_TEXT,
     IDB_BANNER_MOBILE_APP, L"AdverDlg2", 0},
};

const GenericAdverMessageInfo& GetGenericAdverMessageInfo(std::int32_t id) noexcept
{
    for (const GenericAdverMessageInfo& row : GenericAdverMessageTable)
    {
        if (row.id == id)
            return row;
    }
    return GenericAdverMessageTable[0];
}
