// Self-registration as a host's installer meets it: regsvr32 in the prefix, the registry it
// leaves, and objects created by class id from this separate process, also across apartments.

#include "support/LoadedModule.h"
#include "support/TestRegistry.h"

#include "brenthax.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

const wchar_t* const kOrphanClass = L"{67365870-f50c-475b-8b83-f6a5fa067da0}";

std::wstring GuidText(const GUID& guid)
{
    wchar_t text[40] = {};
    StringFromGUID2(guid, text, static_cast<int>(std::size(text)));
    return text;
}

DWORD RunRegsvr32(const std::wstring& arguments)
{
    std::wstring command = L"regsvr32.exe " + arguments + L" \"" + LoadedModule::Path() + L"\"";
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return GetLastError();
    WaitForSingleObject(process.hProcess, 60000);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
}

using Snapshot = std::map<std::wstring, std::wstring>;

// The registry ignores case in key and value names; so does the snapshot.
std::wstring Folded(std::wstring text)
{
    CharUpperBuffW(text.data(), static_cast<DWORD>(text.size()));
    return text;
}

// Every key and value below root\path, as "path" -> "" and "path:name" -> "type:data".
void Dump(HKEY root, const std::wstring& path, Snapshot& out)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return;
    out[Folded(path)] = L"";
    for (DWORD i = 0;; ++i)
    {
        wchar_t name[256];
        DWORD nameLength = static_cast<DWORD>(std::size(name));
        BYTE data[2048];
        DWORD dataSize = sizeof data;
        DWORD type = 0;
        if (RegEnumValueW(key, i, name, &nameLength, nullptr, &type, data, &dataSize) != ERROR_SUCCESS)
            break;
        std::wstring text = std::to_wstring(type) + L":";
        if (type == REG_SZ)
            text += std::wstring(reinterpret_cast<const wchar_t*>(data), dataSize / sizeof(wchar_t)).c_str();
        else if (type == REG_DWORD)
            text += std::to_wstring(*reinterpret_cast<const DWORD*>(data));
        out[Folded(path + L":" + name)] = text;
    }
    std::vector<std::wstring> children;
    for (DWORD i = 0;; ++i)
    {
        wchar_t name[256];
        DWORD nameLength = static_cast<DWORD>(std::size(name));
        if (RegEnumKeyExW(key, i, name, &nameLength, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        children.push_back(name);
    }
    RegCloseKey(key);
    for (const std::wstring& child : children)
        Dump(root, path + L"\\" + child, out);
}

std::vector<std::wstring> ClassKeys()
{
    return {L"CLSID\\" + GuidText(CLSID_Brenthax),      L"CLSID\\" + GuidText(CLSID_AdvertisingSession),
            L"CLSID\\" + GuidText(CLSID_WebLink),       std::wstring(L"CLSID\\") + kOrphanClass,
            L"CLSID\\" + GuidText(CLSID_SpecialOffer),  L"CLSID\\" + GuidText(CLSID_DownloadAndActivationTriggers),
            L"Brenthax.DownloadAndActivationTrigger.1", L"Brenthax.DownloadAndActivationTriggers"};
}

std::vector<std::wstring> InterfaceKeys()
{
    std::vector<std::wstring> keys;
    for (const IID* iid :
         {&IID_IBrenthax, &IID_ICompanyData, &IID_IAdverTrigger, &IID_IAdverTrigger2, &IID_IDownloadRequiredTrigger,
          &IID_IAdvertisingSession, &IID_IAdvertisingSession2, &IID_IAdverSessionLanguage, &IID_ISpecialOffer,
          &IID_ISpecialOffer2, &IID_IWebLink, &IID_IWebLink2, &IID_IGenericDlgTrigger, &IID_IAdvertisingPolicy,
          &IID_IProductInformation, &IID_IProductInformationItem, &IID_IProductInformationExtra})
        keys.push_back(L"Interface\\" + GuidText(*iid));
    return keys;
}

Snapshot Registered()
{
    Snapshot snapshot;
    for (const auto& key : ClassKeys())
        Dump(HKEY_CLASSES_ROOT, key, snapshot);
    for (const auto& key : InterfaceKeys())
    {
        Dump(HKEY_CLASSES_ROOT, key, snapshot);
        // The proxy/stub class takes the identifier of one of the interfaces.
        Dump(HKEY_CLASSES_ROOT, L"CLSID" + key.substr(key.find(L'\\')), snapshot);
    }
    return snapshot;
}

std::wstring Value(const Snapshot& snapshot, const std::wstring& key, const std::wstring& name = L"")
{
    auto found = snapshot.find(Folded(key + L":" + name));
    return found == snapshot.end() ? L"<none>" : found->second;
}

TEST(Registration, Regsvr32WritesEveryClassAndTheProxyStub)
{
    ASSERT_EQ(RunRegsvr32(L"/s"), 0u);
    const Snapshot first = Registered();
    const std::wstring module = L"1:" + LoadedModule::Path();

    struct Expected {
        std::wstring key;
        std::wstring threadingModel;
    };
    const Expected classes[] = {
        {L"CLSID\\" + GuidText(CLSID_Brenthax), L"1:Both"},
        {L"CLSID\\" + GuidText(CLSID_AdvertisingSession), L"1:Apartment"},
        {L"CLSID\\" + GuidText(CLSID_WebLink), L"1:Both"},
        {std::wstring(L"CLSID\\") + kOrphanClass, L"1:Both"},
        {L"CLSID\\" + GuidText(CLSID_SpecialOffer), L"1:Single"},
        {L"CLSID\\" + GuidText(CLSID_DownloadAndActivationTriggers), L"<none>"},
    };
    for (const Expected& c : classes)
    {
        SCOPED_TRACE(testing::Message() << std::string(c.key.begin(), c.key.end()));
        EXPECT_EQ(Value(first, c.key + L"\\InprocServer32"), module);
        EXPECT_EQ(Value(first, c.key + L"\\InprocServer32", L"ThreadingModel"), c.threadingModel);
    }

    const std::wstring trigger = L"CLSID\\" + GuidText(CLSID_DownloadAndActivationTriggers);
    EXPECT_EQ(Value(first, trigger), L"1:DownloadAndActivationTriggers Class");
    EXPECT_EQ(Value(first, trigger, L"TypeLib"), L"1:" + GuidText(LIBID_BrenthaxLib));
    EXPECT_EQ(Value(first, trigger + L"\\ProgID"), L"1:Brenthax.DownloadAndActivationTrigger.1");
    EXPECT_EQ(Value(first, trigger + L"\\VersionIndependentProgID"), L"1:Brenthax.DownloadAndActivationTriggers");
    EXPECT_EQ(Value(first, L"Brenthax.DownloadAndActivationTriggers\\CurVer"),
              L"1:Brenthax.DownloadAndActivationTrigger.1");
    EXPECT_EQ(Value(first, L"Brenthax.DownloadAndActivationTrigger.1\\CLSID"),
              L"1:" + GuidText(CLSID_DownloadAndActivationTriggers));
    // The plain classes carry no description.
    EXPECT_EQ(Value(first, L"CLSID\\" + GuidText(CLSID_SpecialOffer)), L"<none>");

    // Every interface is marshalled by the module's own proxy/stub class.
    std::wstring proxyClass;
    for (const auto& key : InterfaceKeys())
    {
        const std::wstring ps = Value(first, key + L"\\ProxyStubClsid32");
        EXPECT_NE(ps, L"<none>") << std::string(key.begin(), key.end());
        if (proxyClass.empty())
            proxyClass = ps;
        EXPECT_EQ(ps, proxyClass);
    }
    ASSERT_FALSE(proxyClass.empty());
    // The class keeps the identifier of earlier builds, so that a build with more interfaces still
    // unregisters what an earlier one registered.
    EXPECT_EQ(proxyClass.substr(2), L"{4ED8B31B-A14D-4D96-A1DB-25BD115D8AEE}");
    EXPECT_EQ(Value(first, L"CLSID\\" + proxyClass.substr(2) + L"\\InprocServer32"), module);

    ASSERT_EQ(RunRegsvr32(L"/s"), 0u);
    EXPECT_EQ(Registered(), first) << "registering twice changes the registry";
}

TEST(Registration, Regsvr32UnregisterRemovesEverythingButTheClsidKey)
{
    ASSERT_EQ(RunRegsvr32(L"/s"), 0u);
    ASSERT_EQ(RunRegsvr32(L"/u /s"), 0u);
    EXPECT_EQ(Registered(), Snapshot{});
    HKEY clsid = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CLASSES_ROOT, L"CLSID", 0, KEY_READ, &clsid), ERROR_SUCCESS);
    RegCloseKey(clsid);
    // Leave the module registered for the tests that create objects by class id.
    ASSERT_EQ(RunRegsvr32(L"/s"), 0u);
}

TEST(Registration, FailurePartWayIsReturnedAndStopsTheLaterSteps)
{
    ASSERT_EQ(RunRegsvr32(L"/u /s"), 0u);
    // The registry refuses a lasting key below a volatile one: the trigger script's first ProgID
    // key, made volatile here, fails the trigger class's row after the four class rows.
    const wchar_t* const progId = L"Brenthax.DownloadAndActivationTrigger.1";
    HKEY blocker = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CLASSES_ROOT, progId, 0, nullptr, REG_OPTION_VOLATILE, KEY_WRITE, nullptr, &blocker,
                              nullptr),
              ERROR_SUCCESS);
    RegCloseKey(blocker);
    {
        LoadedModule module;
        ASSERT_NE(module.registerServer, nullptr);
        EXPECT_EQ(module.registerServer(), HRESULT_FROM_WIN32(ERROR_CHILD_MUST_BE_VOLATILE));
    }
    const Snapshot partial = Registered();
    testreg::DeleteTree(HKEY_CLASSES_ROOT, progId);

    // What was written before the failure stays; the trigger class and the proxy/stub never came.
    EXPECT_EQ(Value(partial, L"CLSID\\" + GuidText(CLSID_SpecialOffer) + L"\\InprocServer32", L"ThreadingModel"),
              L"1:Single");
    EXPECT_EQ(partial.count(Folded(L"CLSID\\" + GuidText(CLSID_DownloadAndActivationTriggers))), 0u);
    EXPECT_EQ(partial.count(Folded(L"Interface\\" + GuidText(IID_IBrenthax))), 0u);

    ASSERT_EQ(RunRegsvr32(L"/s"), 0u);
}

TEST(Registration, HostCreatesEveryClassById)
{
    ComApartment com;
    for (const CLSID* clsid : {&CLSID_Brenthax, &CLSID_AdvertisingSession, &CLSID_WebLink, &CLSID_SpecialOffer,
                               &CLSID_DownloadAndActivationTriggers})
    {
        ComRef<IUnknown> object;
        EXPECT_EQ(CoCreateInstance(*clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, object.put_void()), S_OK)
            << std::string(GuidText(*clsid).begin(), GuidText(*clsid).end());
    }
    CLSID byProgId = {};
    ASSERT_EQ(CLSIDFromProgID(L"Brenthax.DownloadAndActivationTriggers", &byProgId), S_OK);
    EXPECT_TRUE(IsEqualCLSID(byProgId, CLSID_DownloadAndActivationTriggers));
}

TEST(Registration, CallFromAnotherApartmentGoesThroughTheModulesProxy)
{
    ComApartment com;
    CLSID proxyClass = {};
    ASSERT_EQ(CoGetPSClsid(IID_IBrenthax, &proxyClass), S_OK);

    // The object lives in the multithreaded apartment; this single-threaded one gets a proxy.
    IStream* stream = nullptr;
    IBrenthax* original = nullptr;
    HRESULT created = E_FAIL;
    HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::thread worker([&] {
        ComApartment mta(COINIT_MULTITHREADED);
        created = CoCreateInstance(CLSID_Brenthax, nullptr, CLSCTX_INPROC_SERVER, IID_IBrenthax,
                                   reinterpret_cast<void**>(&original));
        if (SUCCEEDED(created))
            created = CoMarshalInterThreadInterfaceInStream(IID_IBrenthax, original, &stream);
        SetEvent(ready);
        // The apartment stays alive until the single-threaded caller is done.
        WaitForSingleObject(done, 60000);
        if (original != nullptr)
            original->Release();
    });
    WaitForSingleObject(ready, 60000);
    ASSERT_EQ(created, S_OK);

    ComRef<IBrenthax> proxy;
    ASSERT_EQ(CoGetInterfaceAndReleaseStream(stream, IID_IBrenthax, proxy.put_void()), S_OK);
    EXPECT_NE(static_cast<void*>(proxy.get()), static_cast<void*>(original)) << "no proxy between apartments";
    EXPECT_EQ(proxy->Initialize(7), S_OK);
    BSTR url = nullptr;
    BSTR language = SysAllocString(L"DEU");
    EXPECT_EQ(proxy->GetWebLinkURL(12, language, &url), S_OK);
    EXPECT_EQ(std::wstring(url != nullptr ? url : L"(null)"),
              L"http://weblinks.quorl.example/link.php?zone=UE&language=DEU&topic_id=7012&oem_id=0");
    SysFreeString(url);
    SysFreeString(language);
    ComRef<IAdverTrigger> trigger;
    ASSERT_EQ(proxy->QueryInterface(IID_IAdverTrigger, trigger.put_void()), S_OK);
    EXPECT_EQ(trigger->FireTrigger(1), E_NOTIMPL);
    trigger.reset();
    proxy.reset();

    SetEvent(done);
    worker.join();
    CloseHandle(ready);
    CloseHandle(done);
}

} // namespace
