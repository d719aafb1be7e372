// Sixteen threads of a host calling the module at once: the Both-model classes directly from the
// multi-threaded apartment, the others through marshalled pointers into the apartment that made
// them. No call fails, nothing grows, and the module may unload afterwards.

#include "support/LoadedModule.h"
#include "support/ProcessResources.h"
#include "support/TestRegistry.h"

#include "brenthax.h"

#include <gtest/gtest.h>

#include <oleauto.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {
constexpr int kThreads = 16;

/// Calls per thread on the direct objects and through the proxies. BRENTHAX_SOAK asks for the long form.
struct Counts {
    int direct;
    int marshalled;
};

Counts CallCounts()
{
    return std::getenv("BRENTHAX_SOAK") != nullptr ? Counts{10000, 1000} : Counts{1500, 60};
}

/// What the threads found wrong; the first fault of each thread is kept.
struct Faults {
    std::atomic<long> calls{0};
    std::atomic<long> failures{0};
    std::string first[kThreads];

    void Fail(int thread, const std::string& what)
    {
        if (failures++ == 0 || first[thread].empty())
            first[thread] = what;
    }
};

std::wstring Url(IWebLink* link)
{
    BSTR url = nullptr;
    const HRESULT hr = link->GetURL(&url);
    std::wstring text = SUCCEEDED(hr) && url != nullptr ? std::wstring(url, ::SysStringLen(url)) : L"(failed)";
    ::SysFreeString(url);
    return text;
}

/// One thread's work on objects of its own and on one web link that all threads share.
void DirectCalls(int thread, int calls, IWebLink2* shared, Faults& faults)
{
    IWebLink2* own = nullptr;
    IBrenthax* center = nullptr;
    if (FAILED(::CoCreateInstance(CLSID_WebLink, nullptr, CLSCTX_INPROC_SERVER, IID_IWebLink2,
                                  reinterpret_cast<void**>(&own))) ||
        FAILED(::CoCreateInstance(CLSID_Brenthax, nullptr, CLSCTX_INPROC_SERVER, IID_IBrenthax,
                                  reinterpret_cast<void**>(&center))))
    {
        faults.Fail(thread, "objects not created");
        return;
    }
    BSTR english = ::SysAllocString(L"ENG");
    BSTR name = ::SysAllocString(L"t");
    for (int i = 0; i < calls; ++i)
    {
        const long topic = thread * 100000 + i;
        long read = -1;
        if (own->SetLink(topic, english) != S_OK || own->GetLinkId(&read) != S_OK || read != topic)
            faults.Fail(thread, "own link lost its topic at call " + std::to_string(i));
        const std::wstring url = Url(own);
        if (url.find(L"&topic_id=" + std::to_wstring(topic + 7000) + L"&") == std::wstring::npos)
            faults.Fail(thread, "own link's URL is wrong at call " + std::to_string(i));
        // The shared link: any thread's topic may be in it, but always a whole URL.
        if (shared->SetLink(topic, english) != S_OK || (i % 64 == 0 && shared->AddParameter(name, name) != S_OK))
            faults.Fail(thread, "shared link refused a call");
        if (Url(shared).compare(0, 7, L"http://") != 0)
            faults.Fail(thread, "shared link's URL is broken");
        if (center->Initialize(0) != S_OK)
            faults.Fail(thread, "advertising center refused Initialize");
        faults.calls += 7;
    }
    ::SysFreeString(english);
    ::SysFreeString(name);
    own->Release();
    center->Release();
}

/// One thread's calls through its proxies of objects that live in the test's own apartment.
void MarshalledCalls(int thread, int calls, IStream* sessionStream, IStream* offerStream, Faults& faults)
{
    IAdverSessionLanguage* session = nullptr;
    ISpecialOffer2* offer = nullptr;
    if (FAILED(::CoGetInterfaceAndReleaseStream(sessionStream, IID_IAdverSessionLanguage,
                                                reinterpret_cast<void**>(&session))) ||
        FAILED(::CoGetInterfaceAndReleaseStream(offerStream, IID_ISpecialOffer2, reinterpret_cast<void**>(&offer))))
    {
        faults.Fail(thread, "proxies not made");
        return;
    }
    for (int i = 0; i < calls; ++i)
    {
        BSTR code = nullptr;
        if (session->GetLanguage(&code) != S_OK || code == nullptr)
            faults.Fail(thread, "session language not answered");
        ::SysFreeString(code);
        BOOL allowed = FALSE;
        BSTR url = nullptr;
        if (offer->IsOfferAllowed(21, &allowed) != S_OK || offer->GetSpecialOfferURL(21, 0, nullptr, &url) != S_OK ||
            url == nullptr || std::wstring(url).find(L"&spo_sid=") == std::wstring::npos)
            faults.Fail(thread, "offer calls failed");
        ::SysFreeString(url);
        faults.calls += 3;
    }
    session->Release();
    offer->Release();
}

/// Pumps the calling thread's messages until every thread has ended.
void PumpUntilJoined(std::vector<std::thread>& threads, std::atomic<int>& running)
{
    while (running > 0)
    {
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageW(&message);
    }
    for (std::thread& thread : threads)
        thread.join();
}

class Threads : public ::testing::Test {
protected:
    void SetUp() override { testreg::DeleteTree(HKEY_CURRENT_USER, L"SOFTWARE\\Quorl"); }
    void TearDown() override { testreg::DeleteTree(HKEY_CURRENT_USER, L"SOFTWARE\\Quorl"); }

    /// Runs one round of all sixteen threads, each making its direct and its marshalled calls.
    void Round(const Counts& counts, Faults& faults)
    {
        IWebLink2* shared = nullptr;
        ASSERT_EQ(::CoCreateInstance(CLSID_WebLink, nullptr, CLSCTX_INPROC_SERVER, IID_IWebLink2,
                                     reinterpret_cast<void**>(&shared)),
                  S_OK);
        // Objects of the test's apartment, made one at a time here and handed to each thread.
        std::vector<IStream*> sessionStreams(kThreads), offerStreams(kThreads);
        for (int t = 0; t < kThreads; ++t)
        {
            IUnknown* session = nullptr;
            IUnknown* offer = nullptr;
            ASSERT_EQ(::CoCreateInstance(CLSID_AdvertisingSession, nullptr, CLSCTX_INPROC_SERVER,
                                         IID_IAdverSessionLanguage, reinterpret_cast<void**>(&session)),
                      S_OK);
            ASSERT_EQ(::CoCreateInstance(CLSID_SpecialOffer, nullptr, CLSCTX_INPROC_SERVER, IID_ISpecialOffer2,
                                         reinterpret_cast<void**>(&offer)),
                      S_OK);
            ASSERT_EQ(::CoMarshalInterThreadInterfaceInStream(IID_IAdverSessionLanguage, session, &sessionStreams[t]),
                      S_OK);
            ASSERT_EQ(::CoMarshalInterThreadInterfaceInStream(IID_ISpecialOffer2, offer, &offerStreams[t]), S_OK);
            session->Release();
            offer->Release();
        }
        std::atomic<int> running{kThreads};
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&, t] {
                {
                    ComApartment apartment(COINIT_MULTITHREADED);
                    MarshalledCalls(t, counts.marshalled, sessionStreams[t], offerStreams[t], faults);
                    DirectCalls(t, counts.direct, shared, faults);
                }
                --running;
            });
        PumpUntilJoined(threads, running);
        shared->Release();
    }

    ComApartment m_com;
};
} // namespace

TEST_F(Threads, SixteenThreadsCallAtOnceWithoutFailureOrGrowth)
{
    const Counts counts = CallCounts();
    Faults warmUp;
    Round(Counts{50, 5}, warmUp);
    ASSERT_EQ(warmUp.failures, 0) << warmUp.first[0];
    const resources::Snapshot before;

    Faults faults;
    Round(counts, faults);
    EXPECT_EQ(faults.failures, 0);
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(faults.first[t], "") << "thread " << t;
    std::printf("%ld calls on %d threads\n", faults.calls.load(), kThreads);

    const resources::Snapshot after;
    EXPECT_LE(after.handles, before.handles + 16);
    EXPECT_LE(after.privateBytes, before.privateBytes + (2u << 20));

    // Nothing of the module is held any more: it may unload.
    ::CoFreeUnusedLibrariesEx(0, 0);
    const HMODULE module = ::GetModuleHandleW(L"Brenthax2.dll");
    ASSERT_NE(module, nullptr);
    const auto canUnloadNow = reinterpret_cast<LoadedModule::NoArgumentFn>(
        reinterpret_cast<void*>(::GetProcAddress(module, "DllCanUnloadNow")));
    ASSERT_NE(canUnloadNow, nullptr);
    EXPECT_EQ(canUnloadNow(), S_OK);
}
