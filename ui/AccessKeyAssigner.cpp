/*
 * Gives the controls inside a window their keyboard access keys and later turns Alt plus such a
 * key into dialog input for the matching control. SetWindow names the window, then
 * AssignAccessKeys collects its descendants into a list, reads them, chooses the keys and writes
 * the changed texts. The list stays after the run, and PreTranslateMessage and Contains look
 * controls up in it. The base class handles the windows and leaves the text rules to free
 * functions, while the parenthesis and bracket classes supply their own rules.
 * GetAccessKeyAssigner picks one of three shared objects by the module's language.
 */
#include "ui/AccessKeyAssigner.h"

#include "application/ModuleLanguage.h"
#include "framework/ComBoundary.h"
#include "framework/Wnd.h"
#include "language/AsciiCase.h"
#include "module/InitOrder.h"
#include "ui/KitMessages.h"

#include <deque>
#include <new>

namespace {

// Initialised at compile time, so it is usable before any constructor has run. The two below are
// constructed at run time, at their place in the module's initialisation order.
constinit CAccessKeyAssigner g_accessKeyAssigner;
CParenAccessKeyAssigner g_parenAccessKeyAssigner BRENTHAX_INIT_ORDER(kInitAccessKeyAssigners);
CBracketAccessKeyAssigner g_bracketAccessKeyAssigner BRENTHAX_INIT_ORDER(kInitAccessKeyAssigners);

HWND WindowOf(const AccessKeyControl& control)
{
    return static_cast<HWND>(control.window);
}

HWND ParentOf(HWND window)
{
    // GetParent would return the owner for a popup window; GA_PARENT gives the real parent only.
    return ::GetAncestor(window, GA_PARENT);
}

// The letters and digits of every script, as the system classifies them.
bool IsAlphanumeric(wchar_t c)
{
    WORD type = 0;
    return ::GetStringTypeW(CT_CTYPE1, &c, 1, &type) && (type & (C1_ALPHA | C1_UPPER | C1_LOWER | C1_DIGIT)) != 0;
}

} // namespace

void AccessKeyControl::ApplyText() const
{
    if (newText != oldText)
        ::SetWindowTextW(WindowOf(*this), newText.c_str());
}

CAccessKeyAssigner::~CAccessKeyAssigner() = default;

void CAccessKeyAssigner::SetWindow(HWND window)
{
    m_window = window;
}

bool CAccessKeyAssigner::AssignAccessKeys()
{
    // Texts change only in the last step, so a run that stops early leaves every window as it was.
    // Running out of memory is such a stop: the callers are window procedures.
    return NoThrow(false, [this] {
        // Each step relies on the fields filled by the one before, so the order matters. A count
        // of zero also ends the run: if no control needs a key, no text is touched and the result
        // is false.
        return m_window != nullptr && ResetControls() && CollectControls() && ReadControls() &&
               CountControlsNeedingKeys() != 0 && OrderAndAssignKeys() != 0 && ApplyTexts();
    });
}

bool CAccessKeyAssigner::PreTranslateMessage(const MSG* message)
{
    // WM_SYSKEYDOWN also comes without Alt, for F10 or when no window has the focus, hence the
    // separate look at the Alt key.
    if (message == nullptr || !m_controls || message->message != WM_SYSKEYDOWN ||
        (::GetKeyState(VK_MENU) & 0x8000) == 0)
        return false;
    const WPARAM code = message->wParam;
    if (!((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')))
        return false;
    // Virtual-key codes of letters and digits equal their upper-case ASCII codes. Alt+S arrives as
    // 0x53 and is looked up as "s", so only keys held in lower case can match.
    const std::wstring key(1, AsciiToLower(static_cast<wchar_t>(code)));
    for (const AccessKeyControl& control : *m_controls)
    {
        const HWND window = WindowOf(control);
        // A hidden or disabled control is passed over, so a later one with the same key can still
        // answer.
        if (control.key == key && ::IsWindowVisible(window) && ::IsWindowEnabled(window))
        {
            // The message is redirected in a copy, which leaves the caller's own unchanged. The
            // key counts as handled whatever IsDialogMessageW returns.
            MSG copy = *message;
            copy.hwnd = window;
            ::IsDialogMessageW(ParentOf(window), &copy);
            return true;
        }
    }
    return false;
}

bool CAccessKeyAssigner::ResetControls()
{
    // Replacing the list ends the effect of the previous run's keys and invalidates every pointer
    // that FindControl or FindLabel gave out.
    m_controls = std::make_unique<AccessKeyControlList>();
    return true;
}

bool CAccessKeyAssigner::CollectControls()
{
    if (!m_controls)
        return false;
    // The walk goes level by level, without recursion. If the window holds A and B, and A holds
    // A1, the order is A, B, A1. The window itself is never offered.
    std::deque<HWND> toDescend;
    for (HWND parent = m_window;;)
    {
        for (HWND child = ::GetWindow(parent, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT))
        {
            if (::GetWindow(child, GW_CHILD) != nullptr)
                toDescend.push_back(child);
            OfferControl(child);
        }
        if (toDescend.empty())
            break;
        parent = toDescend.front();
        toDescend.pop_front();
    }
    return !m_controls->empty();
}

void CAccessKeyAssigner::OfferControl(HWND window)
{
    if (!::IsWindow(window))
        return;
    const HWND parent = ParentOf(window);
    // Only windows of this thread take part: the question's pointer means nothing in another
    // process, and asking, reading or writing a window of a busy thread would hold the run up.
    const DWORD thread = ::GetCurrentThreadId();
    if (parent == nullptr || ::GetWindowThreadProcessId(parent, nullptr) != thread ||
        ::GetWindowThreadProcessId(window, nullptr) != thread)
        return;
    // A parent that doesn't know the message leaves the 1 in place, so its children take part by
    // default; writing 0 keeps a child out. Passing the address of a local is fine because
    // SendMessage returns only after the parent has handled it.
    DWORD takesPart = 1;
    ::SendMessageW(parent, WM_KIT_QUERY_ACCESS_KEY, static_cast<WPARAM>(::GetDlgCtrlID(window)),
                   reinterpret_cast<LPARAM>(&takesPart));
    if (takesPart != 0)
        m_controls->emplace_back(window);
}

bool CAccessKeyAssigner::ReadControls()
{
    if (!m_controls)
        return false;
    bool anyExists = false;
    for (AccessKeyControl& control : *m_controls)
    {
        const HWND window = WindowOf(control);
        if (!::IsWindow(window))
            continue; // destroyed meanwhile: left as it is
        // The run goes on as long as one collected window still exists.
        anyExists = true;
        control.style = static_cast<std::uint32_t>(::GetWindowLongPtrW(window, GWL_STYLE));
        wchar_t className[1024] = {};
        if (::GetClassNameW(window, className, 1024) > 0)
        {
            control.className = className;
            // The kind depends on the style as well as the class name, so the style has to be read
            // first.
            control.kind = GetAccessKeyKind(control.className, control.style);
        }
        // At full length: a text read cut would be written back cut.
        CString text;
        CWnd::FromHandle(window)->GetWindowText(text);
        if (!text.IsEmpty())
            control.SetTexts(text.GetStdString());
        control.parent = ParentOf(window);
        control.previous = ::GetWindow(window, GW_HWNDPREV);
    }
    return anyExists;
}

std::size_t CAccessKeyAssigner::CountControlsNeedingKeys()
{
    // Visibility is marked first; with nothing visible, the second pass is skipped and the run
    // ends.
    return MarkVisibleControls() == 0 ? 0 : MarkControlsNeedingKeys();
}

std::size_t CAccessKeyAssigner::MarkVisibleControls()
{
    if (!m_controls)
        return 0;
    for (AccessKeyControl& control : *m_controls)
        control.shown = ::IsWindowVisible(WindowOf(control)) != FALSE;
    // The leading :: reaches the free function; the plain name would find this member instead.
    return ::MarkVisibleControls(*m_controls);
}

std::size_t CAccessKeyAssigner::MarkControlsNeedingKeys()
{
    if (!m_controls)
        return 0;
    // The callbacks lead back through the members, so a derived class's marker rules apply inside
    // the shared algorithm.
    return ::MarkControlsNeedingKeys(
        *m_controls, [this](AccessKeyControl& control) { return FindLabel(control); },
        [this](std::wstring& text) { return RemoveAccessKeyMarkers(text); });
}

std::size_t CAccessKeyAssigner::OrderAndAssignKeys()
{
    if (!m_controls)
        return 0;
    return ::OrderAndAssignKeys(
        *m_controls, [this](std::wstring& text) { return RemoveAccessKeyMarkers(text); },
        [this](AccessKeyOrder& records, AccessKeySet& used) { return AssignKeys(records, used); });
}

// The pointer refers to an entry of the current list and must not be kept past the next run.
AccessKeyControl* CAccessKeyAssigner::FindControl(HWND window)
{
    return m_controls ? ::FindControl(*m_controls, window) : nullptr;
}

AccessKeyControl* CAccessKeyAssigner::FindLabel(AccessKeyControl& control)
{
    return m_controls ? ::FindLabel(*m_controls, control) : nullptr;
}

std::size_t CAccessKeyAssigner::AssignKeys(AccessKeyOrder& records, AccessKeySet& used)
{
    return ::AssignKeys(records, used, [this](const std::wstring& key) { return IsValidKey(key); });
}

bool CAccessKeyAssigner::IsValidKey(const std::wstring& key)
{
    return ::IsValidKey(key);
}

int CAccessKeyAssigner::RemoveAccessKeyMarkers(std::wstring& text)
{
    return ::RemoveAccessKeyMarkers(text);
}

std::wstring CAccessKeyAssigner::GetKeyBrackets()
{
    return ::GetKeyBrackets();
}

bool CAccessKeyAssigner::ApplyTexts()
{
    if (m_controls)
    {
        for (const AccessKeyControl& control : *m_controls)
            control.ApplyText();
    }
    return true;
}

bool CAccessKeyAssigner::IsKeyTerminator(wchar_t c)
{
    return ::IsKeyTerminator(c);
}

bool CAccessKeyAssigner::Contains(HWND window) const
{
    if (window == nullptr || m_window == nullptr)
        return false;
    // A child that was refused by its parent, or created after the last run, is not in the list
    // and gives false.
    return window == m_window || (m_controls && ::FindControl(*m_controls, window) != nullptr);
}

std::size_t CParenAccessKeyAssigner::AssignKeys(AccessKeyOrder& records, AccessKeySet& used)
{
    // The rules hold callbacks into this object and are needed only for the call below.
    const BracketedKeyRules rules{GetKeyBrackets(), IsAlphanumeric, [this](wchar_t c) { return IsKeyTerminator(c); },
                                  [this](AccessKeySet& keys) { return GetFreeKey(keys); }};
    return AssignBracketedKeys(records, used, rules);
}

int CParenAccessKeyAssigner::RemoveAccessKeyMarkers(std::wstring& text)
{
    return RemoveParenAccessKeyMarkers(text);
}

std::wstring CParenAccessKeyAssigner::GetKeyBrackets()
{
    return GetParenKeyBrackets();
}

std::wstring CParenAccessKeyAssigner::GetFreeKey(AccessKeySet& used)
{
    return ::GetFreeKey(used);
}

int CBracketAccessKeyAssigner::RemoveAccessKeyMarkers(std::wstring& text)
{
    return RemoveBracketAccessKeyMarkers(text);
}

std::wstring CBracketAccessKeyAssigner::GetKeyBrackets()
{
    return GetBracketKeyBrackets();
}

CAccessKeyAssigner* GetAccessKeyAssigner() noexcept
{
    // The language is read at each call, so after a language change the caller gets a different
    // object, with its own window and its own list. The objects are static and must not be
    // deleted.
    switch (GetAccessKeyVariant(GetModuleLanguageCode()))
    {
    case AccessKeyVariant::Bracket:
        return &g_bracketAccessKeyAssigner;
    case AccessKeyVariant::Parenthesis:
        return &g_parenAccessKeyAssigner;
    default:
        return &g_accessKeyAssigner;
    }
}
