#pragma once

// The access-key assigner: gives every button and labelled field of a window a key that no other
// control of the window uses, after the window's texts were translated. Three variants write the
// keys as the UI language does: inside the text ("&File"), or as a capital after it in parentheses
// (Japanese, Korean) or square brackets (Chinese). One shared instance of each lives as long as the
// module; every user binds it to its window right before a run.

#include "ui/AccessKeyRun.h"

#include <windows.h>

#include <cstddef>
#include <memory>
#include <string>

class CAccessKeyAssigner {
public:
    constexpr CAccessKeyAssigner() noexcept = default;
    CAccessKeyAssigner(const CAccessKeyAssigner&) = delete;
    CAccessKeyAssigner& operator=(const CAccessKeyAssigner&) = delete;

    virtual ~CAccessKeyAssigner();
    /// Binds the assigner to the window whose descendants the next run handles.
    virtual void SetWindow(HWND window);
    /// Runs the whole assignment; TRUE when the texts were written (no window changes otherwise).
    virtual bool AssignAccessKeys();
    /// Hands an Alt+letter or Alt+digit press to the control of the last run that owns the key;
    /// TRUE when one took it.
    virtual bool PreTranslateMessage(const MSG* message);
    virtual bool ResetControls();
    /// Collects the window's descendants breadth first in z-order: those of this thread, with a parent
    /// of this thread that lets them take part.
    virtual bool CollectControls();
    /// Reads style, class, text and relatives of every collected window that still exists.
    virtual bool ReadControls();
    virtual std::size_t CountControlsNeedingKeys();
    virtual std::size_t MarkVisibleControls();
    virtual std::size_t MarkControlsNeedingKeys();
    virtual std::size_t OrderAndAssignKeys();
    virtual AccessKeyControl* FindControl(HWND window);
    virtual AccessKeyControl* FindLabel(AccessKeyControl& control);
    virtual std::size_t AssignKeys(AccessKeyOrder& records, AccessKeySet& used);
    virtual bool IsValidKey(const std::wstring& key);
    virtual int RemoveAccessKeyMarkers(std::wstring& text);
    virtual std::wstring GetKeyBrackets();
    /// Writes the changed texts; TRUE.
    virtual bool ApplyTexts();
    virtual bool IsKeyTerminator(wchar_t c);

    /// Tells whether the window is the assigner's window or a control of its last run.
    bool Contains(HWND window) const;

protected:
    HWND m_window = nullptr;
    std::unique_ptr<AccessKeyControlList> m_controls;

private:
    void OfferControl(HWND window);
};

/// Keys as a capital in parentheses after the text, "(&F)"; a written key stays while it is free.
class CParenAccessKeyAssigner : public CAccessKeyAssigner {
public:
    std::size_t AssignKeys(AccessKeyOrder& records, AccessKeySet& used) override;
    int RemoveAccessKeyMarkers(std::wstring& text) override;
    std::wstring GetKeyBrackets() override;
    /// Takes the first free capital A-Z into used; empty when none is left.
    virtual std::wstring GetFreeKey(AccessKeySet& used);
};

/// Keys as a capital in square brackets, "[&F]"; keys written in parentheses are removed.
class CBracketAccessKeyAssigner : public CParenAccessKeyAssigner {
public:
    int RemoveAccessKeyMarkers(std::wstring& text) override;
    std::wstring GetKeyBrackets() override;
};

/// Returns the shared assigner of the current UI language (never null): brackets for CHT and CHS,
/// parentheses for JPN and KOR (in any case), keys inside the text for every other language.
CAccessKeyAssigner* GetAccessKeyAssigner() noexcept;
