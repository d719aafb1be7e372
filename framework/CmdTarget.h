#pragma once

// CCmdTarget: the base of objects that receive commands and messages through a message map.
// A map is a constant array of entries (MessageMap.h) chained to the base class's map; the first
// entry that matches, walking from the most derived class, handles the message.

#include "framework/Object.h"

#include <windows.h>

class CCmdTarget;

/// Added to a message's number when a parent hands a control's notification back to the control.
constexpr UINT WM_REFLECT_BASE = 0xBC00;
/// The old all-kinds control-colour message; its reflected form carries every WM_CTLCOLOR* kind.
constexpr UINT WM_CTLCOLOR = 0x0019;

/// Calls one handler: TRUE when it handled the message; *result gets the message's result.
/// id is the command or control id the entry matched (for range handlers).
using AFX_PMSG = BOOL (*)(CCmdTarget* target, UINT id, WPARAM wParam, LPARAM lParam, LRESULT* result);

/// One entry of a message map. A registered message names the variable that holds its number.
struct AFX_MSGMAP_ENTRY {
    UINT nMessage;
    UINT nCode;
    UINT nID;
    UINT nLastID;
    const UINT* pRegisteredMessage;
    AFX_PMSG pfn;
};

/// A class's message map: its entries (ended by an entry with a null handler) and its base's map.
struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

/// In a class body: the class has a message map of its own (BEGIN_MESSAGE_MAP in its source).
#define DECLARE_MESSAGE_MAP()                                                                                          \
protected:                                                                                                             \
    static const AFX_MSGMAP* GetThisMessageMap();                                                                      \
    const AFX_MSGMAP* GetMessageMap() const override;

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)

public:
    CCmdTarget() = default;

    /// Returns the map of the object's most derived class.
    virtual const AFX_MSGMAP* GetMessageMap() const;

    /// Runs the handler of a command (WM_COMMAND with code) or notification (WM_NOTIFY); TRUE when handled.
    virtual BOOL OnCmdMsg(UINT message, UINT id, UINT code, WPARAM wParam, LPARAM lParam, LRESULT* result);

    /// Returns the first entry for message (and, for commands and notifications, code and id), or null.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT message, UINT code, UINT id) const noexcept;

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
};
