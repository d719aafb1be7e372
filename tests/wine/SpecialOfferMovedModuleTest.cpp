// A host that keeps the module in a folder whose path has spaces, under a file name of its own:
// "Buy Now" starts the upgrade program of that folder and no other.

#include "support/LaunchRecords.h"
#include "support/OfferDialogDriver.h"
#include "support/TestRegistry.h"

#include "brenthax.h"

#include <gtest/gtest.h>

#include <oleauto.h>

#include <cstdlib>
#include <string>

namespace {
const wchar_t kQuorlKey[] = L"SOFTWARE\\Quorl";

/// The folder and file name the module is copied to, from BRENTHAX_MODULE_COPY ("folder|name").
std::pair<std::wstring, std::wstring> CopyPlace()
{
    // The buffer starts zeroed, so when the variable is not set the text stays empty and the
    // default place is used.
    wchar_t text[MAX_PATH] = {};
    ::GetEnvironmentVariableW(L"BRENTHAX_MODULE_COPY", text, MAX_PATH);
    const std::wstring place = text[0] != L'\0' ? text : L"Vexo Offers (x86)|Brenthax2.dll";
    // The first bar splits the place. For the default it stands at index 17, so the folder is
    // "Vexo Offers (x86)" and the name "Brenthax2.dll".
    const std::size_t bar = place.find(L'|');
    return {place.substr(0, bar), place.substr(bar + 1)};
}

class MovedModule : public ::testing::Test {
protected:
    void SetUp() override
    {
        testreg::DeleteTree(HKEY_CURRENT_USER, kQuorlKey);
        const auto [folder, name] = CopyPlace();
        m_folder = launch::BesideTests(folder);
        ::CreateDirectoryW(m_folder.c_str(), nullptr);
        m_module = m_folder + L"\\" + name;
        m_upgrade = m_folder + L"\\VexoUpgrade.exe";
        // The folder has to exist before the copies, and both copies before the load. A failed
        // ASSERT here skips the test body, but TearDown still runs.
        ASSERT_TRUE(::CopyFileW(launch::BesideTests(L"Brenthax2.dll").c_str(), m_module.c_str(), FALSE));
        ASSERT_TRUE(::CopyFileW(launch::BesideTests(L"VexoUpgrade.exe").c_str(), m_upgrade.c_str(), FALSE));
        ASSERT_TRUE(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
        m_library = ::LoadLibraryW(m_module.c_str());
        ASSERT_NE(m_library, nullptr);
    }
    void TearDown() override
    {
        ::CoUninitialize();
        // The handle is null when SetUp stopped before the load. The library goes before the
        // files, because Windows does not delete a DLL that is still mapped, and the folder goes
        // last since it must be empty.
        if (m_library != nullptr)
            ::FreeLibrary(m_library);
        ::DeleteFileW(m_module.c_str());
        ::DeleteFileW(m_upgrade.c_str());
        ::RemoveDirectoryW(m_folder.c_str());
        testreg::DeleteTree(HKEY_CURRENT_USER, kQuorlKey);
    }

    /// The special offer from the copy's own class object, as COM would create it from there.
    ISpecialOffer* CreateOffer()
    {
        using GetClassObject = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**);
        const auto getClassObject =
            reinterpret_cast<GetClassObject>(reinterpret_cast<void*>(::GetProcAddress(m_library, "DllGetClassObject")));
        IClassFactory* factory = nullptr;
        if (getClassObject == nullptr ||
            FAILED(getClassObject(CLSID_SpecialOffer, IID_IClassFactory, reinterpret_cast<void**>(&factory))))
            return nullptr;
        ISpecialOffer* offer = nullptr;
        // On failure the pointer stays null, which the test asserts on. On success the caller owns
        // the one reference and has to release it while the copy is still loaded.
        factory->CreateInstance(nullptr, IID_ISpecialOffer, reinterpret_cast<void**>(&offer));
        factory->Release();
        return offer;
    }

    std::wstring m_folder;
    std::wstring m_module;
    std::wstring m_upgrade;
    HMODULE m_library = nullptr;
};
} // namespace

TEST_F(MovedModule, BuyNowStartsTheUpgradeProgramOfTheModulesFolder)
{
    launch::Stub besideTests{L"VexoUpgrade.exe"};
    // The copy's stub writes its record beside itself.
    const launch::Stub besideCopy{(CopyPlace().first + L"\\VexoUpgrade.exe").c_str()};
    ISpecialOffer* offer = CreateOffer();
    ASSERT_NE(offer, nullptr);
    long result = 0;
    {
        offerui::HostWindow host;
        // The dialog runs inside ShowSpecialOffer, so the click has to be arranged before the
        // call. The inner block ends the driver and the host window before the offer is released.
        offerui::Driver driver([](HWND dialog) { offerui::Click(dialog, offerui::kBuy); });
        BSTR code = ::SysAllocString(L"ENG");
        EXPECT_EQ(offer->ShowSpecialOffer(21, code, host.get(), 0, &result), S_OK);
        ::SysFreeString(code);
        EXPECT_TRUE(driver.Finish().shown);
    }
    offer->Release();
    EXPECT_EQ(result, IDOK);

    const auto started = besideCopy.Wait();
    ASSERT_TRUE(started.has_value()) << "the upgrade program beside the copy did not run";
    const std::wstring& commandLine = started->commandLine;
    // The quotes matter because of the spaces in the folder. Unquoted, the path alone would split
    // into at least "...\Vexo", "Offers" and "(x86)\VexoUpgrade.exe", giving five arguments or
    // more in place of three.
    EXPECT_EQ(commandLine, L"\"" + m_upgrade + L"\" SendData O102");
    const auto arguments = launch::Arguments(commandLine);
    ASSERT_EQ(arguments.size(), 3u);
    EXPECT_EQ(arguments[0], m_upgrade);
    // Asked last, when the copy's program is known to have started, so a short wait is enough to
    // notice a second one.
    EXPECT_FALSE(besideTests.Wait(300)) << "the program beside the tests ran instead";
}
