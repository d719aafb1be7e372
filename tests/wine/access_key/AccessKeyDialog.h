#pragma once

// The access-key gallery's dialog: translated while it initialises; it keeps one control of its
// choice out of the assignment, and can run the UI language's assigner once it is shown.

#include "access_key/AccessKeyIds.h"

#include "framework/Dialog.h"
#include "framework/MessageMap.h"

#include <windows.h>

class CAccessKeyDialog : public CDialog {
public:
    CAccessKeyDialog() : CDialog(IDD_ACCESS_KEY_GALLERY) {}

    /// The control whose parent answers that it takes no part (0: every control takes part).
    void SetExcludedControl(int id) noexcept { m_excludedId = id; }
    /// Runs the UI language's assigner as soon as the shown dialog gets to it.
    void SetRunWhenShown(bool run) noexcept { m_runWhenShown = run; }
    /// Tells whether that run wrote the texts.
    bool HasAssignedKeys() const noexcept { return m_assigned; }
    /// The number of questions the dialog was asked.
    int GetQuestionCount() const noexcept { return m_questions; }

    HWND Item(int id) const { return ::GetDlgItem(m_hWnd, id); }

protected:
    BOOL OnInitDialog() override;
    LRESULT OnQueryAccessKey(WPARAM id, LPARAM answer);
    LRESULT OnAssignAccessKeys(WPARAM, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    int m_excludedId = 0;
    bool m_runWhenShown = false;
    bool m_assigned = false;
    int m_questions = 0;
};
