#pragma once

// CDlgNeverShowAgain: the system's message box with a check box below its text by which the user
// asks not to see it again, and optionally its text in mark-up drawn by a mark-up static. The
// answer given with the box checked is kept in a registry DWORD and returned at once next time.
// The object ties itself to the system's box as the box is made and rearranges it as it starts.

#include "framework/Button.h"
#include "framework/Dialog.h"
#include "framework/Handles.h"
#include "framework/String.h"
#include "ui/MarkupStatic.h"

#include <windows.h>

/// Where a never-show-again box keeps its answer, and the box's type.
struct NeverShowAgainParams {
    const wchar_t* valueName = nullptr;
    HKEY root = nullptr;
    const wchar_t* keyPath = nullptr;
    UINT flags = 0;
    UINT type = MB_OKCANCEL;
};

class CDlgNeverShowAgain : public CDialog {
public:
    /// Flag bits: a check box, a text in mark-up.
    static constexpr UINT kCheckBox = 1;
    static constexpr UINT kMarkup = 2;

    /// Opens (creating) root\keyPath and reads the stored answer of valueName; type MB_OKCANCEL.
    CDlgNeverShowAgain(const wchar_t* valueName, HKEY root, const wchar_t* keyPath, UINT flags);
    /// The same from one record, with its message-box type.
    explicit CDlgNeverShowAgain(const NeverShowAgainParams& params);
    ~CDlgNeverShowAgain() override;

    /// Returns the stored answer at once, else shows the box and returns its answer, stored when
    /// the box was checked as it closed (never IDCANCEL).
    int DoMessageBox(const wchar_t* text, UINT type, UINT helpId);
    /// The same with the translated string textId.
    int DoMessageBox(UINT textId, UINT type, UINT helpId);
    /// The same with the stored type and help context 0.
    int DoMessageBox(const wchar_t* text);
    /// The same with the stored type and the string's help context.
    int DoMessageBox(UINT textId);

    /// Names a dialog item of the box that is disabled while the check box is checked (0: none).
    void SetLinkedControl(int id) noexcept { m_linkedControl = id; }

    /// Tells whether an answer is kept: one was stored, or the last box closed checked.
    bool IsRemembered() const noexcept { return m_remember; }
    /// Returns the last answer (stored or given).
    int GetAnswer() const noexcept { return m_answer; }

protected:
    int OnCreate(LPCREATESTRUCT create);
    void OnDestroy();
    LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    void OnClickedCheckBox();
    /// The system's box ends itself with its buttons.
    void OnOK() override { Default(); }
    void OnCancel() override { Default(); }

    DECLARE_MESSAGE_MAP()

private:
    /// Lays the mark-up static over the box's own text static, found by its text.
    void AttachMarkupStatic();
    /// Makes room for the check box below the text and puts it where the buttons were.
    void AddCheckBox();

    framework::CRegKey m_key;
    int m_answer = 0;
    bool m_remember = false;
    bool m_checkBoxWanted = false;
    CString m_valueName;
    CMarkupStatic m_markupStatic;
    CString m_markupText;
    CString m_plainText;
    bool m_markupWanted = false;
    CButton m_checkBox;
    UINT m_type = MB_OKCANCEL;
    int m_linkedControl = 0;
};

/// Shows text in a never-show-again box for valueName under root\keyPath and returns its answer:
/// the help opener's box (HelpOpenerDialogs::neverShowAgainBox).
int ShowNeverShowAgainBox(const wchar_t* valueName, HKEY root, const wchar_t* keyPath, UINT flags, const CString& text,
                          UINT type, UINT helpId);
