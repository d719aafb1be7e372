// A careless or hostile host: every method of every interface with null, empty, huge and malformed
// arguments, called directly and from another apartment through the module's proxies. Each call
// answers its expected HRESULT within the watchdog's time, and nothing crashes.

#include "support/LoadedModule.h"
#include "support/TestRegistry.h"

#include "brenthax.h"

#include <gtest/gtest.h>

#include <oleauto.h>

#include <atomic>
#include <climits>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {
// The limit holds for one call, not for the whole table, since each call restarts the clock. The
// watchdog looks every 100 ms, so the process ends slightly later than this.
constexpr DWORD kWatchdogMilliseconds = 30000;
// A null [out] pointer never reaches the object through a proxy: the marshaller refuses it.
const HRESULT kNullRefThroughProxy = HRESULT_FROM_WIN32(RPC_X_NULL_REF_POINTER);

/// One call's arguments, drawn from the pools below.
struct Call {
    long number = 0;
    BSTR text = nullptr;
    BSTR text2 = nullptr;
    HWND window = nullptr;
    bool nullOut = false;
    bool proxy = false;
};

/// Answers a direct call's HRESULT, or through the proxy the marshaller's refusal of a null [out].
HRESULT OutChecked(const Call& call, HRESULT answer, HRESULT nullOut = E_POINTER)
{
    // The null [out] case wins over the row's own answer. GetCompanyText with number 21 expects
    // S_FALSE, but with a null out pointer it expects E_POINTER directly and the marshaller's code
    // through the proxy.
    if (!call.nullOut)
        return answer;
    return call.proxy ? kNullRefThroughProxy : nullOut;
}

// Bits that say which arguments a method takes. An argument whose bit is missing is not varied:
// the number stays 0, the texts and the window stay null, and the out pointer is valid.
enum Uses : unsigned { kNumber = 1, kText = 2, kText2 = 4, kWindow = 8, kOut = 16 };

// One row of the table. The lambdas capture nothing, so they convert to plain function pointers,
// and both get the same Call: one makes the call, the other works out the HRESULT it must give. A
// row may leave out the last two members to keep their defaults, but one that sets windows must
// spell out numbers as well.
struct Method {
    const char* name;
    const CLSID* clsid;
    const IID* iid;
    unsigned uses;
    HRESULT (*call)(IUnknown* object, const Call& call);
    HRESULT (*expect)(const Call& call);
    std::vector<long> numbers = {0, -1, LONG_MIN, LONG_MAX, 21};
    // Indexes into WindowPool::windows and its kNames, not handles.
    std::vector<int> windows = {0, 1, 2, 3};
};

// Casts without QueryInterface. That holds because each object is requested with its row's iid, so
// the stored pointer already is that interface. A row whose iid and cast disagree would call
// through the wrong vtable.
template <class T>
T* As(IUnknown* object)
{
    return static_cast<T*>(object);
}

// Out values that the calls write into; a row's null case passes none.
thread_local BSTR g_text = nullptr;
// The out values are per thread: in the proxy test the calls run on a second thread, which uses
// its own set.
thread_local long g_number = 0;
thread_local BOOL g_flag = FALSE;
thread_local ULONG g_ids[32] = {};

// Frees the string the previous call returned before lending the variable out again, so a row can
// run many times without piling up BSTRs. This happens in the null case too, and SysFreeString
// accepts null.
BSTR* TextOut(const Call& call)
{
    ::SysFreeString(g_text);
    g_text = nullptr;
    return call.nullOut ? nullptr : &g_text;
}
long* NumberOut(const Call& call)
{
    return call.nullOut ? nullptr : &g_number;
}
BOOL* FlagOut(const Call& call)
{
    return call.nullOut ? nullptr : &g_flag;
}

// The null test must come first, because a std::wstring cannot be built from null. The conversion
// stops at the first null character, so the pool's "DE\0U" compares as "DE".
bool IsEnglishCode(BSTR text)
{
    return text != nullptr && std::wstring(text) == L"ENG";
}

const std::vector<Method>& Methods()
{
    // Built once, so the order of the rows is fixed for the process. Objects, streams and proxies
    // are matched to rows by position alone. As each row also has an object of its own, what one
    // row sets, such as a link or a language, is not set on another row's object.
    static const std::vector<Method> methods = {
        // The advertising center.
        {"IBrenthax::Initialize", &CLSID_Brenthax, &IID_IBrenthax, kNumber,
         [](IUnknown* o, const Call& c) { return As<IBrenthax>(o)->Initialize(c.number); },
         [](const Call&) { return S_OK; }},
        {"IBrenthax::Uninitialize", &CLSID_Brenthax, &IID_IBrenthax, kNumber,
         [](IUnknown* o, const Call& c) { return As<IBrenthax>(o)->Uninitialize(c.number); },
         [](const Call&) { return S_OK; }},
        {"IBrenthax::GetWebLinkURL", &CLSID_Brenthax, &IID_IBrenthax, kNumber | kText | kOut,
         [](IUnknown* o, const Call& c) { return As<IBrenthax>(o)->GetWebLinkURL(c.number, c.text, TextOut(c)); },
         [](const Call& c) { return OutChecked(c, S_OK); }},
        // Keys 1, 2 and 10 have texts; any other answers S_FALSE.
        {"ICompanyData::GetCompanyText",
         &CLSID_Brenthax,
         &IID_ICompanyData,
         kNumber | kOut,
         [](IUnknown* o, const Call& c) { return As<ICompanyData>(o)->GetCompanyText(c.number, TextOut(c)); },
         [](const Call& c) { return OutChecked(c, c.number == 1 || c.number == 2 || c.number == 10 ? S_OK : S_FALSE); },
         {0, -1, LONG_MIN, LONG_MAX, 21, 1, 2, 10}},
        {"IAdverTrigger::FireTrigger", &CLSID_Brenthax, &IID_IAdverTrigger, kNumber,
         [](IUnknown* o, const Call& c) { return As<IAdverTrigger>(o)->FireTrigger(c.number); },
         [](const Call&) { return E_NOTIMPL; }},
        {"IAdverTrigger2::FireTriggerEx", &CLSID_Brenthax, &IID_IAdverTrigger2, kNumber | kText | kWindow,
         [](IUnknown* o, const Call& c) {
             // The number serves as both identifier and unsigned argument, so -1 also arrives as
             // 0xFFFFFFFF and LONG_MIN as 0x80000000.
             return As<IAdverTrigger2>(o)->FireTriggerEx(c.number, static_cast<ULONG>(c.number), c.text, c.window);
         },
         [](const Call&) { return E_NOTIMPL; }},
        {"IAdverTrigger2::CancelTrigger", &CLSID_Brenthax, &IID_IAdverTrigger2, kNumber,
         [](IUnknown* o, const Call& c) { return As<IAdverTrigger2>(o)->CancelTrigger(c.number); },
         [](const Call&) { return E_NOTIMPL; }},
        {"IDownloadRequiredTrigger::DownloadRequired", &CLSID_Brenthax, &IID_IDownloadRequiredTrigger,
         kNumber | kText | kWindow,
         [](IUnknown* o, const Call& c) {
             return As<IDownloadRequiredTrigger>(o)->DownloadRequired(c.number, c.text, c.window);
         },
         [](const Call&) { return E_NOTIMPL; }},

        // Web links. Open has no URL on a link that SetLink never saw, so it starts nothing here.
        {"IWebLink::Open", &CLSID_WebLink, &IID_IWebLink, 0,
         [](IUnknown* o, const Call&) { return As<IWebLink>(o)->Open(); }, [](const Call&) { return S_OK; }},
        {"IWebLink::SetLink", &CLSID_WebLink, &IID_IWebLink, kNumber | kText,
         [](IUnknown* o, const Call& c) { return As<IWebLink>(o)->SetLink(c.number, c.text); },
         [](const Call&) { return S_OK; }},
        {"IWebLink::GetLinkId", &CLSID_WebLink, &IID_IWebLink, kOut,
         [](IUnknown* o, const Call& c) { return As<IWebLink>(o)->GetLinkId(NumberOut(c)); },
         [](const Call& c) { return OutChecked(c, S_OK); }},
        {"IWebLink::GetURL", &CLSID_WebLink, &IID_IWebLink, kOut,
         [](IUnknown* o, const Call& c) { return As<IWebLink>(o)->GetURL(TextOut(c)); },
         [](const Call& c) { return OutChecked(c, S_OK); }},
        {"IWebLink2::AddParameter", &CLSID_WebLink, &IID_IWebLink2, kText | kText2,
         [](IUnknown* o, const Call& c) { return As<IWebLink2>(o)->AddParameter(c.text, c.text2); },
         [](const Call&) { return S_OK; }},

        // Advertising sessions, with nothing posted to them: nothing is queued and no dialog shows.
        // Start processes at once: synchronously there is nothing to show (S_FALSE), asynchronously
        // its worker ends at once.
        {"IAdvertisingSession::Start", &CLSID_AdvertisingSession, &IID_IAdvertisingSession,
         kWindow | kText | kText2 | kNumber,
         [](IUnknown* o, const Call& c) {
             // The largest row: 4 windows, 6 texts, 6 second texts and 5 numbers make 720 calls in
             // each test.
             return As<IAdvertisingSession>(o)->Start(c.window, c.text, c.text2, c.number);
         },
         [](const Call& c) { return c.number != 0 ? S_OK : S_FALSE; }},
        {"IAdvertisingSession::HasEvent", &CLSID_AdvertisingSession, &IID_IAdvertisingSession, kNumber | kOut,
         [](IUnknown* o, const Call& c) {
             return As<IAdvertisingSession>(o)->HasEvent(static_cast<ULONG>(c.number), FlagOut(c));
         },
         [](const Call& c) { return OutChecked(c, S_OK); }},
        {"IAdvertisingSession::Reset", &CLSID_AdvertisingSession, &IID_IAdvertisingSession, 0,
         [](IUnknown* o, const Call&) { return As<IAdvertisingSession>(o)->Reset(); },
         [](const Call&) { return S_OK; }},
        // Notification (0x80) together with the asynchronous mode (2) is refused with S_FALSE.
        {"IAdvertisingSession2::StartEx", &CLSID_AdvertisingSession, &IID_IAdvertisingSession2,
         kWindow | kText | kNumber,
         [](IUnknown* o, const Call& c) {
             // The number is passed as the flags and as the last argument. Of the default numbers,
             // -1 and LONG_MAX have both refused bits set and expect S_FALSE. 0, LONG_MIN and 21
             // (0x15) lack them and expect S_OK.
             return As<IAdvertisingSession2>(o)->StartEx(c.window, c.text,
                                                         static_cast<AdvertisingSessionFlags>(c.number), c.number);
         },
         [](const Call& c) { return (c.number & 0x80) != 0 && (c.number & 2) != 0 ? S_FALSE : S_OK; }},
        {"IAdvertisingSession2::Clear", &CLSID_AdvertisingSession, &IID_IAdvertisingSession2, kNumber,
         [](IUnknown* o, const Call& c) { return As<IAdvertisingSession2>(o)->Clear(c.number); },
         [](const Call&) { return S_OK; }},
        {"IAdvertisingSession2::Process", &CLSID_AdvertisingSession, &IID_IAdvertisingSession2, kNumber,
         [](IUnknown* o, const Call& c) { return As<IAdvertisingSession2>(o)->Process(c.number); },
         [](const Call&) { return S_FALSE; }},
        {"IAdvertisingSession2::GetDialogCount", &CLSID_AdvertisingSession, &IID_IAdvertisingSession2, kOut,
         [](IUnknown* o, const Call& c) { return As<IAdvertisingSession2>(o)->GetDialogCount(NumberOut(c)); },
         [](const Call& c) { return OutChecked(c, S_OK); }},
        {"IAdvertisingSession2::GetDelay", &CLSID_AdvertisingSession, &IID_IAdvertisingSession2, kOut,
         [](IUnknown* o, const Call& c) { return As<IAdvertisingSession2>(o)->GetDelay(NumberOut(c)); },
         [](const Call& c) { return OutChecked(c, S_OK); }},
        {"IAdvertisingSession2::SetDelay", &CLSID_AdvertisingSession, &IID_IAdvertisingSession2, kNumber,
         [](IUnknown* o, const Call& c) { return As<IAdvertisingSession2>(o)->SetDelay(c.number); },
         [](const Call&) { return S_OK; }},
        {"IAdvertisingSession2::GetSessionCount", &CLSID_AdvertisingSession, &IID_IAdvertisingSession2, kOut,
         [](IUnknown* o, const Call& c) { return As<IAdvertisingSession2>(o)->GetSessionCount(NumberOut(c)); },
         [](const Call& c) { return OutChecked(c, S_OK); }},
        {"IAdvertisingSession2::IsActive", &CLSID_AdvertisingSession, &IID_IAdvertisingSession2, kOut,
         [](IUnknown* o, const Call& c) { return As<IAdvertisingSession2>(o)->IsActive(FlagOut(c)); },
         [](const Call& c) { return OutChecked(c, S_OK); }},
        {"IAdvertisingSession2::Activate", &CLSID_AdvertisingSession, &IID_IAdvertisingSession2, 0,
         [](IUnknown* o, const Call&) { return As<IAdvertisingSession2>(o)->Activate(); },
         [](const Call&) { return S_OK; }},
        // The count is the room in the array: a negative one is too small even for no ids, and a
        // huge one cannot be allocated on the proxy's side.
        {"IAdvertisingSession2::GetEventIds", &CLSID_AdvertisingSession, &IID_IAdvertisingSession2, kNumber | kOut,
         [](IUnknown* o, const Call& c) {
             // The count is passed by address, so it needs a writable copy; the Call itself is
             // const and is read again for the expected answer.
             long count = c.number;
             return As<IAdvertisingSession2>(o)->GetEventIds(c.nullOut ? nullptr : g_ids, &count);
         },
         [](const Call& c) {
             // OutChecked is not used here: a null array gives E_INVALIDARG on both routes, not
             // the marshaller's refusal.
             if (c.nullOut || c.number < 0)
                 return E_INVALIDARG;
             // Of the row's numbers only LONG_MAX is above 1000. Called directly it still expects
             // S_OK, while 0 and 21 expect S_OK on both routes.
             return c.proxy && c.number > 1000 ? E_OUTOFMEMORY : S_OK;
         }},
        {"IAdverSessionLanguage::SetLanguage (session)", &CLSID_AdvertisingSession, &IID_IAdverSessionLanguage, kText,
         [](IUnknown* o, const Call& c) { return As<IAdverSessionLanguage>(o)->SetLanguage(c.text); },
         [](const Call&) { return S_OK; }},
        {"IAdverSessionLanguage::GetLanguage (session)", &CLSID_AdvertisingSession, &IID_IAdverSessionLanguage, kOut,
         [](IUnknown* o, const Call& c) { return As<IAdverSessionLanguage>(o)->GetLanguage(TextOut(c)); },
         [](const Call& c) { return OutChecked(c, S_OK); }},

        // Special offers, with no policy provider named: Initialize with enable 0 leaves the start to
        // a later call (S_FALSE), and without a provider neither it nor OnHostExit acts (E_FAIL).
        {"ISpecialOffer::Initialize", &CLSID_SpecialOffer, &IID_ISpecialOffer, kNumber | kText | kWindow,
         [](IUnknown* o, const Call& c) {
             // The number is both the first and the last argument, so the enable value of 0 comes
             // with a last argument of 0.
             return As<ISpecialOffer>(o)->Initialize(c.number, c.text, c.window, c.number);
         },
         [](const Call& c) { return c.number == 0 ? S_FALSE : E_FAIL; }},
        {"ISpecialOffer::OnHostExit", &CLSID_SpecialOffer, &IID_ISpecialOffer, kNumber,
         [](IUnknown* o, const Call& c) { return As<ISpecialOffer>(o)->OnHostExit(c.number); },
         [](const Call&) { return E_FAIL; }},
        {"ISpecialOffer::SetEnabled", &CLSID_SpecialOffer, &IID_ISpecialOffer, kNumber,
         [](IUnknown* o, const Call& c) { return As<ISpecialOffer>(o)->SetEnabled(c.number); },
         [](const Call&) { return S_OK; }},
        // [in, out, unique]: null travels as null.
        {"ISpecialOffer::GetOffersActive", &CLSID_SpecialOffer, &IID_ISpecialOffer, kOut,
         [](IUnknown* o, const Call& c) { return As<ISpecialOffer>(o)->GetOffersActive(FlagOut(c)); },
         [](const Call&) { return S_OK; }},
        {"ISpecialOffer::ShowSpecialOffer (no such offer)",
         &CLSID_SpecialOffer,
         &IID_ISpecialOffer,
         kNumber | kText | kWindow | kOut,
         [](IUnknown* o, const Call& c) {
             // The unknown offer is refused with the same code whether or not the out pointer is
             // null, on both routes. The row's numbers replace the default 21 with 9999, because
             // 21 is an offer that shows a dialog, as the next row uses it.
             return As<ISpecialOffer>(o)->ShowSpecialOffer(c.number, c.text, c.window, c.number, NumberOut(c));
         },
         [](const Call&) { return E_INVALIDARG; },
         {0, -1, LONG_MIN, LONG_MAX, 9999}},
        // Shows the dialog, which the closer below ends; a bad parent counts as none.
        {"ISpecialOffer::ShowSpecialOffer (shown)",
         &CLSID_SpecialOffer,
         &IID_ISpecialOffer,
         kNumber | kText | kWindow,
         [](IUnknown* o, const Call& c) {
             // The row has no kOut bit, so the result always goes to g_number. Six texts with two
             // window handles, the bad and the destroyed one, show 12 dialogs in each test, and
             // each call returns once its dialog is closed.
             return As<ISpecialOffer>(o)->ShowSpecialOffer(c.number, c.text, c.window, 0, &g_number);
         },
         [](const Call&) { return S_OK; },
         {21},
         {1, 2}},
        {"ISpecialOffer::IsOfferAllowed", &CLSID_SpecialOffer, &IID_ISpecialOffer, kNumber | kOut,
         [](IUnknown* o, const Call& c) { return As<ISpecialOffer>(o)->IsOfferAllowed(c.number, FlagOut(c)); },
         [](const Call& c) { return OutChecked(c, S_OK, E_INVALIDARG); }},
        // Identifiers longer than 260 characters are refused.
        {"ISpecialOffer2::AddSerial", &CLSID_SpecialOffer, &IID_ISpecialOffer2, kText | kNumber,
         [](IUnknown* o, const Call& c) { return As<ISpecialOffer2>(o)->AddSerial(c.text, c.number); },
         [](const Call& c) { return c.text != nullptr && ::SysStringLen(c.text) > 260 ? E_INVALIDARG : S_OK; }},
        {"ISpecialOffer2::GetSpecialOfferURL", &CLSID_SpecialOffer, &IID_ISpecialOffer2, kNumber | kOut,
         [](IUnknown* o, const Call& c) {
             // One flag governs both out pointers: they are either both valid or both null, so a
             // single null among them is not covered.
             return As<ISpecialOffer2>(o)->GetSpecialOfferURL(c.number, c.number, NumberOut(c), TextOut(c));
         },
         [](const Call& c) { return OutChecked(c, S_OK); }},
        {"IAdverSessionLanguage::SetLanguage (offer)", &CLSID_SpecialOffer, &IID_IAdverSessionLanguage, kText,
         [](IUnknown* o, const Call& c) { return As<IAdverSessionLanguage>(o)->SetLanguage(c.text); },
         // Only a code the dictionary has is taken; the pool's one such code is English.
         [](const Call& c) { return IsEnglishCode(c.text) ? S_OK : E_FAIL; }},
        {"IAdverSessionLanguage::GetLanguage (offer)", &CLSID_SpecialOffer, &IID_IAdverSessionLanguage, kOut,
         [](IUnknown* o, const Call& c) { return As<IAdverSessionLanguage>(o)->GetLanguage(TextOut(c)); },
         [](const Call& c) { return OutChecked(c, S_OK); }},

        // The generic dialog trigger.
        {"IGenericDlgTrigger::ShowDialog (no such message)", &CLSID_DownloadAndActivationTriggers,
         &IID_IGenericDlgTrigger, kNumber | kWindow | kOut,
         [](IUnknown* o, const Call& c) {
             // The cast lets numbers outside the enumeration through on purpose of the row: each
             // of the five defaults must give E_INVALIDARG, even with a null out pointer.
             return As<IGenericDlgTrigger>(o)->ShowDialog(static_cast<GenericAdverMessageId>(c.number), c.window,
                                                          c.number, NumberOut(c));
         },
         [](const Call&) { return E_INVALIDARG; }},
        // Message 1 has no text of its own and shows nothing; message 2 shows until the closer ends it,
        // and with nothing ticked it is not suppressed.
        {"IGenericDlgTrigger::ShowDialog (known)",
         &CLSID_DownloadAndActivationTriggers,
         &IID_IGenericDlgTrigger,
         kNumber | kWindow | kOut,
         [](IUnknown* o, const Call& c) {
             // A null out pointer does not change the answer here: the message that shows must
             // still show and return S_OK. That answer also needs a clean never-show value in the
             // registry, since a stored non-zero value would suppress the message with S_FALSE.
             return As<IGenericDlgTrigger>(o)->ShowDialog(static_cast<GenericAdverMessageId>(c.number), c.window,
                                                          c.number, NumberOut(c));
         },
         [](const Call& c) { return c.number == GenericAdverMessageMobileApp ? S_OK : S_FALSE; },
         {GenericAdverMessageMin, GenericAdverMessageMax},
         {1, 2}},
    };
    return methods;
}

/// The texts a hostile host passes; each is a real BSTR with its own length.
struct TextPool {
    TextPool()
    {
        // 1,048,576 characters. It is the one text in the pool above 260 characters, so it is the
        // one AddSerial must refuse.
        const std::wstring megabyte(1u << 20, L'<');
        // Null and empty are separate cases: the first is a null pointer, the second an allocated
        // BSTR of length 0.
        add("null", nullptr, 0);
        add("empty", L"", 0);
        add("1 MB", megabyte.c_str(), static_cast<UINT>(megabyte.size()));
        // The length is given by hand because a search for the terminator would stop after "DE".
        // The BSTR reports 4 characters.
        add("embedded null", L"DE\0U", 4);
        // The hex escape ends at the x, which is no hex digit, so this is two units: a high
        // surrogate with no low one after it, and the letter x.
        add("lone surrogate", L"\xD800x", 2);
        add("English", L"ENG", 3);
    }
    // The pool owns its strings and frees them here, so it must be passed by reference; a copy
    // would free them a second time.
    ~TextPool()
    {
        for (const BSTR text : texts)
            ::SysFreeString(text);
    }
    // Both lists grow together, so one index finds a text and its name. Null is kept apart because
    // SysAllocStringLen would turn a null source into an allocated string.
    void add(const char* name, const wchar_t* text, UINT length)
    {
        names.push_back(name);
        texts.push_back(text != nullptr ? ::SysAllocStringLen(text, length) : nullptr);
    }
    std::vector<const char*> names;
    std::vector<BSTR> texts;
};

/// Ends any dialog of the process that a call shows, as an impatient user would.
class DialogCloser {
public:
    DialogCloser()
        : m_thread([this] {
              // Looks every 50 ms, so a dialog is normally asked to close soon after it appears.
              // The calls that show one are modal and would otherwise wait until the watchdog
              // ended the process.
              while (!m_stop)
              {
                  ::EnumWindows(CloseOwnDialog, 0);
                  ::Sleep(50);
              }
          })
    {}
    // The flag must be set before the join, or the loop would never end. The join itself is needed
    // because destroying a running std::thread terminates the process.
    ~DialogCloser()
    {
        m_stop = true;
        m_thread.join();
    }

private:
    static BOOL CALLBACK CloseOwnDialog(HWND window, LPARAM)
    {
        DWORD process = 0;
        ::GetWindowThreadProcessId(window, &process);
        // A longer class name is cut to 15 characters, which cannot make it equal to the six of
        // "#32770", the class Windows gives its dialogs.
        wchar_t name[16] = {};
        ::GetClassNameW(window, name, 16);
        // The process test spares the dialogs of other programs, and a dialog not visible yet is
        // left for a later pass. The message is posted, not sent, so this thread does not wait for
        // the dialog's thread.
        if (process == ::GetCurrentProcessId() && std::wstring(name) == L"#32770" && ::IsWindowVisible(window))
            ::PostMessageW(window, WM_CLOSE, 0, 0);
        // TRUE keeps the enumeration going, so several open dialogs are handled in one pass.
        return TRUE;
    }

    // Declared before the thread, because members are built in this order and the thread reads the
    // flag as soon as it starts.
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

/// Ends the process, naming the call, when one call runs longer than the watchdog allows.
class Watchdog {
public:
    Watchdog()
        : m_thread([this] {
              while (!m_stop)
              {
                  ::Sleep(100);
                  // Name, start time and running flag are read under the same lock that Start and
                  // Stop take, so a new name is never paired with an old time.
                  const std::lock_guard<std::mutex> lock(m_lock);
                  // The unsigned difference stays right when the tick count wraps: from 0xFFFFFF00
                  // to 0x00000100 it gives 0x200, or 512 ms.
                  if (m_running && ::GetTickCount() - m_started > kWatchdogMilliseconds)
                  {
                      std::fprintf(stderr, "watchdog: %s did not return within %lu ms\n", m_case.c_str(),
                                   static_cast<unsigned long>(kWatchdogMilliseconds));
                      // TerminateProcess runs no runtime cleanup, so buffered output has to be
                      // flushed first. Ending the process is the way out because a call stuck on
                      // another thread cannot simply be cancelled from here.
                      std::fflush(stderr);
                      ::TerminateProcess(::GetCurrentProcess(), 3);
                  }
              }
          })
    {}
    ~Watchdog()
    {
        m_stop = true;
        m_thread.join();
    }
    // Must come before the call and be followed by Stop after it. A second Start simply replaces
    // the name and restarts the clock.
    void Start(std::string name)
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        m_case = std::move(name);
        m_started = ::GetTickCount();
        m_running = true;
    }
    void Stop()
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        m_running = false;
    }

private:
    std::mutex m_lock;
    std::string m_case;
    DWORD m_started = 0;
    bool m_running = false;
    std::atomic<bool> m_stop{false};
    // Last on purpose of order: the thread uses the lock and all the fields above, which must
    // exist before it starts.
    std::thread m_thread;
};

/// The host window, a handle that names no window and one whose window is gone.
struct WindowPool {
    WindowPool()
    {
        // Created without WS_VISIBLE, so it stays off the screen. It belongs to the thread that
        // builds the pool, which must also be the one to destroy it, as DestroyWindow works only
        // on the creating thread.
        host = ::CreateWindowExW(0, L"STATIC", L"host", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        // A real handle whose window is destroyed at once, which leaves a value that was valid a
        // moment ago.
        const HWND gone =
            ::CreateWindowExW(0, L"STATIC", L"gone", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        ::DestroyWindow(gone);
        // The order must match kNames and the indexes in Method::windows. Rows that ask for {1, 2}
        // rely on the bad and the destroyed handle being there, and rows without a window take
        // index 0, the null one.
        windows = {nullptr, reinterpret_cast<HWND>(static_cast<UINT_PTR>(0xDEAD)), gone, host};
    }
    ~WindowPool() { ::DestroyWindow(host); }
    static constexpr const char* kNames[] = {"null window", "bad handle", "destroyed window", "host window"};
    HWND host = nullptr;
    std::vector<HWND> windows;
};

// Written by the thread that runs the table and read by the test's thread when that is finished,
// so it needs no lock. Failures are kept as text, so one mismatch does not stop the remaining
// calls.
struct Outcome {
    int calls = 0;
    std::vector<std::string> failures;
};

/// Runs every row of every method on the objects, one call per combination of its pools.
void RunTable(const std::vector<IUnknown*>& objects, bool proxy, const TextPool& texts, const WindowPool& windows,
              Watchdog& watchdog, Outcome& outcome)
{
    const std::vector<Method>& methods = Methods();
    // The index selects the row and its object together, so the objects must be in table order
    // with one for every row.
    for (std::size_t m = 0; m < methods.size(); ++m)
    {
        const Method& method = methods[m];
        // A single neutral value for an argument the method does not take: its loop then runs once
        // instead of dropping the row or repeating equal calls.
        const std::vector<long> noNumber{0};
        const std::vector<int> noWindow{0};
        const auto& numbers = (method.uses & kNumber) ? method.numbers : noNumber;
        const auto& windowIndexes = (method.uses & kWindow) ? method.windows : noWindow;
        const std::size_t textCount = (method.uses & kText) ? texts.texts.size() : 1;
        const std::size_t text2Count = (method.uses & kText2) ? texts.texts.size() : 1;
        const int outCount = (method.uses & kOut) ? 2 : 1;
        // Runs the full product of the pools. GetWebLinkURL, with a number, a text and an out
        // pointer, gets 5 x 6 x 2 = 60 calls.
        for (const long number : numbers)
            for (std::size_t t = 0; t < textCount; ++t)
                for (std::size_t t2 = 0; t2 < text2Count; ++t2)
                    for (const int w : windowIndexes)
                        for (int out = 0; out < outCount; ++out)
                        {
                            Call call;
                            call.number = number;
                            call.text = (method.uses & kText) ? texts.texts[t] : nullptr;
                            call.text2 = (method.uses & kText2) ? texts.texts[t2] : nullptr;
                            call.window = windows.windows[static_cast<std::size_t>(w)];
                            call.nullOut = out == 1;
                            call.proxy = proxy;
                            // The name is put together before the call, since the watchdog must be
                            // able to print it if the call never returns.
                            std::string name = std::string(method.name) + (proxy ? " [proxy]" : " [direct]") +
                                               " number " + std::to_string(number);
                            if (method.uses & kText)
                                name += std::string(", ") + texts.names[t];
                            if (method.uses & kText2)
                                name += std::string(", ") + texts.names[t2];
                            if (method.uses & kWindow)
                                name += std::string(", ") + WindowPool::kNames[w];
                            if (method.uses & kOut)
                                name += call.nullOut ? ", null out" : ", out";
                            watchdog.Start(name);
                            const HRESULT hr = method.call(objects[m], call);
                            watchdog.Stop();
                            ++outcome.calls;
                            const HRESULT expected = method.expect(call);
                            // Compares the exact code, not just success: S_FALSE where S_OK is
                            // expected counts as a failure.
                            if (hr != expected)
                            {
                                // The formatted text takes 33 characters and its terminator, so it
                                // fits.
                                char codes[64];
                                std::snprintf(codes, sizeof codes, ": 0x%08lX, expected 0x%08lX",
                                              static_cast<unsigned long>(hr), static_cast<unsigned long>(expected));
                                outcome.failures.push_back(name + codes);
                            }
                        }
    }
}

/// Pumps the calling thread's messages until the handle is signalled: the objects' apartment
/// serves the calls that come from the other one.
void PumpUntil(HANDLE handle)
{
    // With one handle, WAIT_OBJECT_0 + 1 means that messages have arrived. Any other answer ends
    // the loop, whether the handle is signalled or the wait fails.
    while (::MsgWaitForMultipleObjects(1, &handle, FALSE, INFINITE, QS_ALLINPUT) == WAIT_OBJECT_0 + 1)
    {
        MSG message;
        // Empties the queue before waiting again, because messages already seen but left in it
        // would not wake the next wait.
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
    }
}

class HostileHost : public ::testing::Test {
protected:
    // Settings left by an earlier run, such as a never-show value, would change the expected
    // answers, so each test starts without the tree.
    void SetUp() override { testreg::DeleteTree(HKEY_CURRENT_USER, L"SOFTWARE\\Quorl"); }
    // The objects are released here and not in a destructor, while the fixture's apartment still
    // exists. The registry tree goes after them, so it is removed once the objects' work is over.
    void TearDown() override
    {
        for (IUnknown* object : m_objects)
            if (object != nullptr)
                object->Release();
        testreg::DeleteTree(HKEY_CURRENT_USER, L"SOFTWARE\\Quorl");
    }

    /// One object per method row, each asked for the row's interface.
    void CreateObjects()
    {
        for (const Method& method : Methods())
        {
            IUnknown* object = nullptr;
            ASSERT_EQ(::CoCreateInstance(*method.clsid, nullptr, CLSCTX_INPROC_SERVER, *method.iid,
                                         reinterpret_cast<void**>(&object)),
                      S_OK)
                << method.name;
            // Appended in table order, which is what lets RunTable and the marshalling loop find
            // an object by its row's index.
            m_objects.push_back(object);
        }
    }

    static void Report(const Outcome& outcome)
    {
        for (const std::string& failure : outcome.failures)
            ADD_FAILURE() << failure;
        std::printf("%d calls\n", outcome.calls);
    }

    // Declared first, so it is built before the other members and destroyed after them.
    ComApartment m_com;
    std::vector<IUnknown*> m_objects;
    TextPool m_texts;
    WindowPool m_windows;
};
} // namespace

TEST_F(HostileHost, EveryMethodCalledDirectly)
{
    CreateObjects();
    // The closer and the watchdog must both live through RunTable; their destructors stop and join
    // their threads when the test leaves.
    DialogCloser closer;
    Watchdog watchdog;
    Outcome outcome;
    RunTable(m_objects, false, m_texts, m_windows, watchdog, outcome);
    Report(outcome);
}

TEST_F(HostileHost, EveryMethodCalledFromAnotherApartment)
{
    CreateObjects();
    std::vector<IStream*> streams;
    for (std::size_t i = 0; i < m_objects.size(); ++i)
    {
        IStream* stream = nullptr;
        // Marshalling has to happen on the thread that owns the objects. Each stream carries one
        // interface and can be unmarshalled once, so there is one for each row.
        ASSERT_EQ(::CoMarshalInterThreadInterfaceInStream(*Methods()[i].iid, m_objects[i], &stream), S_OK)
            << Methods()[i].name;
        streams.push_back(stream);
    }
    DialogCloser closer;
    Watchdog watchdog;
    Outcome outcome;
    HRESULT unmarshalled = S_OK;
    // Manual reset, so the event stays signalled once the caller is done, even if the pumping
    // thread is busy with a message at that moment.
    const HANDLE done = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::thread caller([&] {
        // Joins the multithreaded apartment, so calls on the objects go through proxies. Being the
        // first local, it is destroyed last, after the proxies are released.
        ComApartment apartment(COINIT_MULTITHREADED);
        std::vector<IUnknown*> proxies;
        for (std::size_t i = 0; i < streams.size(); ++i)
        {
            IUnknown* proxy = nullptr;
            // The stream is released even when unmarshalling fails, so the loop goes on after an
            // error to use up the rest.
            const HRESULT hr =
                ::CoGetInterfaceAndReleaseStream(streams[i], *Methods()[i].iid, reinterpret_cast<void**>(&proxy));
            if (FAILED(hr))
                unmarshalled = hr;
            // A failed entry is stored as null to keep the positions in step with the rows; the
            // table is then not run at all.
            proxies.push_back(proxy);
        }
        if (SUCCEEDED(unmarshalled))
            RunTable(proxies, true, m_texts, m_windows, watchdog, outcome);
        // Must happen before the event is set: releasing a proxy can need the objects' apartment,
        // which serves calls only while it is still pumping.
        for (IUnknown* proxy : proxies)
            if (proxy != nullptr)
                proxy->Release();
        ::SysFreeString(g_text);
        // The thread's own copy of the last returned string, which the end of the thread would not
        // free by itself.
        g_text = nullptr;
        ::SetEvent(done);
    });
    // Pumps before joining. A plain join would block the objects' thread, the caller's first call
    // would wait for it, and neither could go on.
    PumpUntil(done);
    caller.join();
    ::CloseHandle(done);
    // Checked after the join, when the caller can no longer write the results, and on the test's
    // own thread.
    ASSERT_EQ(unmarshalled, S_OK);
    Report(outcome);
}
