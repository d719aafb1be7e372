// The module loaded by path as COM would load it, an asynchronous session's dialog shown and closed,
// and the module freed at once: the worker that showed the dialog may still be ending, and it ends
// cleanly while the host goes on loading and freeing the module.

#include "support/LoadedModule.h"
#include "support/OfferDialogDriver.h"

#include "brenthax.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {
using PostFn = void(__stdcall*)(long, ULONG, long, long, long, long, const char*);

TEST(AdvertisingSessionUnload, FreeingTheModuleJustAfterAWorkersDialogIsSafe)
{
    const ComApartment apartment;
    for (int round = 0; round < 4; ++round)
    {
        SCOPED_TRACE(round);
        {
            LoadedModule module;
            ASSERT_NE(module.handle(), nullptr);
            const auto post = reinterpret_cast<PostFn>(
                reinterpret_cast<void*>(::GetProcAddress(module.handle(), "PostAdvertisingEvent")));
            ASSERT_NE(post, nullptr);
            ComRef<IClassFactory> factory;
            ASSERT_HRESULT_SUCCEEDED(
                module.getClassObject(CLSID_AdvertisingSession, IID_IClassFactory, factory.put_void()));
            ComRef<IAdvertisingSession2> session;
            ASSERT_HRESULT_SUCCEEDED(factory->CreateInstance(nullptr, IID_IAdvertisingSession2, session.put_void()));
            factory.reset();
            ASSERT_EQ(session->SetDelay(0), S_OK);
            ASSERT_EQ(session->StartEx(nullptr, nullptr, AdvertisingSessionAsynchronous, 0), S_OK);
            offerui::Driver driver([](HWND dialog) { offerui::Click(dialog, offerui::kClose); },
                                   std::chrono::seconds(15), 0);
            post(6, 1, -1, -1, -1, -1, "Unload");
            EXPECT_EQ(session->Process(0), S_OK);
            EXPECT_TRUE(driver.Finish().shown);
            session.reset();
        }
        // The module stays in the process once loaded (its run-time cannot be unloaded without
        // leaking), so the last FreeLibrary leaves it: the worker's end shows in DllCanUnloadNow,
        // whose lock the worker gives up last, as its thread ends.
        const HMODULE stays = ::GetModuleHandleW(L"Brenthax2.dll");
        ASSERT_NE(stays, nullptr);
        const auto canUnloadNow = reinterpret_cast<LoadedModule::NoArgumentFn>(
            reinterpret_cast<void*>(::GetProcAddress(stays, "DllCanUnloadNow")));
        ASSERT_NE(canUnloadNow, nullptr);
        bool ended = false;
        for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
             !(ended = canUnloadNow() == S_OK) && std::chrono::steady_clock::now() < until;)
            ::Sleep(10);
        EXPECT_TRUE(ended);
    }
}
} // namespace
