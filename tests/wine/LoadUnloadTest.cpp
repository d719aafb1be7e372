// A host that loads and unloads the module without end, through COM and by hand: what the process
// holds of the system stays flat, and the module still shows its offers afterwards.

#include "support/LoadedModule.h"
#include "support/OfferDialogDriver.h"
#include "support/ProcessResources.h"

#include "brenthax.h"

#include <gtest/gtest.h>

#include <oleauto.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <functional>
#include <string>

namespace {
/// Cycles of each way to unload: past the point where a leak of one TLS slot per unload ran the
/// process out of slots. BRENTHAX_SOAK asks for the long form.
int Cycles()
{
    return std::getenv("BRENTHAX_SOAK") != nullptr ? 100000 : 1200;
}

/// Creates and releases a web link through COM, then lets COM unload what nothing uses.
bool ComCycle()
{
    IWebLink* link = nullptr;
    if (FAILED(::CoCreateInstance(CLSID_WebLink, nullptr, CLSCTX_INPROC_SERVER, IID_IWebLink,
                                  reinterpret_cast<void**>(&link))))
        return false;
    link->Release();
    ::CoFreeUnusedLibrariesEx(0, 0);
    return true;
}

/// Loads the module by path, creates and releases a web link from its class object, unloads it.
bool LibraryCycle(const std::wstring& path = LoadedModule::Path())
{
    const HMODULE module = ::LoadLibraryW(path.c_str());
    if (module == nullptr)
        return false;
    const auto getClassObject = reinterpret_cast<LoadedModule::GetClassObjectFn>(
        reinterpret_cast<void*>(::GetProcAddress(module, "DllGetClassObject")));
    bool created = false;
    IClassFactory* factory = nullptr;
    if (getClassObject != nullptr &&
        SUCCEEDED(getClassObject(CLSID_WebLink, IID_IClassFactory, reinterpret_cast<void**>(&factory))))
    {
        IUnknown* object = nullptr;
        created = SUCCEEDED(factory->CreateInstance(nullptr, IID_IUnknown, reinterpret_cast<void**>(&object)));
        if (object != nullptr)
            object->Release();
        factory->Release();
    }
    ::FreeLibrary(module);
    return created;
}

struct UnloadWay {
    const char* name;
    std::function<bool()> cycle;
};

/// Shows offer 21 from a special offer that the factory makes; true when its dialog appeared.
bool ShowsAnOffer(ISpecialOffer* offer)
{
    offerui::HostWindow host;
    offerui::Driver driver([](HWND dialog) { offerui::Click(dialog, offerui::kClose); });
    BSTR code = ::SysAllocString(L"ENG");
    long result = 0;
    const HRESULT hr = offer->ShowSpecialOffer(21, code, host.get(), 0, &result);
    ::SysFreeString(code);
    return driver.Finish().shown && hr == S_OK && result == IDCANCEL;
}

class LoadUnload : public ::testing::Test {
protected:
    ComApartment m_com;
};
} // namespace

TEST_F(LoadUnload, EndlessCyclesKeepTheProcessFlat)
{
    const UnloadWay ways[] = {{"COM", ComCycle}, {"LoadLibrary", [] { return LibraryCycle(); }}};
    for (const UnloadWay& way : ways)
    {
        SCOPED_TRACE(way.name);
        // The first loads set up what the process keeps anyway: COM's tables, heap growth.
        for (int i = 0; i < 20; ++i)
            ASSERT_TRUE(way.cycle());
        const resources::Snapshot before;
        ASSERT_GT(before.handles, 0) << "the system's handle list is not available";

        const int cycles = Cycles();
        for (int i = 0; i < cycles; ++i)
            ASSERT_TRUE(way.cycle()) << "cycle " << i;

        const resources::Snapshot after;
        std::printf("%s: %d cycles\n", way.name, cycles);
        EXPECT_GE(after.freeTlsSlots + 2, before.freeTlsSlots) << cycles << " cycles";
        EXPECT_LE(after.handles, before.handles + 8) << cycles << " cycles";
        EXPECT_LE(after.privateBytes, before.privateBytes + (1u << 20)) << cycles << " cycles";
    }
}

TEST_F(LoadUnload, UnloadIsStillAnsweredHonestly)
{
    auto module = std::make_unique<LoadedModule>();
    ASSERT_NE(module->handle(), nullptr);
    const HMODULE base = module->handle();
    IClassFactory* factory = nullptr;
    ASSERT_EQ(module->getClassObject(CLSID_WebLink, IID_IClassFactory, reinterpret_cast<void**>(&factory)), S_OK);
    IUnknown* object = nullptr;
    ASSERT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, reinterpret_cast<void**>(&object)), S_OK);
    factory->Release();
    EXPECT_EQ(module->canUnloadNow(), S_FALSE) << "an object is alive";
    object->Release();
    EXPECT_EQ(module->canUnloadNow(), S_OK);

    // The last FreeLibrary leaves the module where it is.
    ::CoFreeUnusedLibrariesEx(0, 0);
    module.reset();
    EXPECT_EQ(::GetModuleHandleW(L"Brenthax2.dll"), base);
}

TEST_F(LoadUnload, OffersStillShowAfterTheCycles)
{
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(LibraryCycle());
    ISpecialOffer* offer = nullptr;
    ASSERT_EQ(::CoCreateInstance(CLSID_SpecialOffer, nullptr, CLSCTX_INPROC_SERVER, IID_ISpecialOffer,
                                 reinterpret_cast<void**>(&offer)),
              S_OK);
    EXPECT_TRUE(ShowsAnOffer(offer));
    offer->Release();
}

TEST_F(LoadUnload, ACopyLoadedAtAnotherBaseShowsOffersAfterItsCycles)
{
    // The module stays where it is, so a copy of it in another folder must go to another base.
    const std::wstring here = LoadedModule::Path();
    const std::wstring folder = here.substr(0, here.find_last_of(L"\\/") + 1) + L"reload copy";
    const std::wstring copy = folder + L"\\Brenthax2.dll";
    ::CreateDirectoryW(folder.c_str(), nullptr);
    // A copy left by an earlier run serves as well.
    ASSERT_TRUE(::CopyFileW(here.c_str(), copy.c_str(), FALSE) ||
                ::GetFileAttributesW(copy.c_str()) != INVALID_FILE_ATTRIBUTES);
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(LibraryCycle(copy));

    const HMODULE module = ::LoadLibraryW(copy.c_str());
    ASSERT_NE(module, nullptr);
    EXPECT_NE(module, ::GetModuleHandleW(here.c_str()));
    const auto getClassObject = reinterpret_cast<LoadedModule::GetClassObjectFn>(
        reinterpret_cast<void*>(::GetProcAddress(module, "DllGetClassObject")));
    ASSERT_NE(getClassObject, nullptr);
    IClassFactory* factory = nullptr;
    ASSERT_EQ(getClassObject(CLSID_SpecialOffer, IID_IClassFactory, reinterpret_cast<void**>(&factory)), S_OK);
    ISpecialOffer* offer = nullptr;
    ASSERT_EQ(factory->CreateInstance(nullptr, IID_ISpecialOffer, reinterpret_cast<void**>(&offer)), S_OK);
    factory->Release();
    EXPECT_TRUE(ShowsAnOffer(offer));
    offer->Release();
    ::FreeLibrary(module);
}
