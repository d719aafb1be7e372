#include "framework/CmdTarget.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

namespace {

constexpr AFX_MSGMAP_ENTRY kNoEntries[] = {{0, 0, 0, 0, nullptr, nullptr}};
constexpr AFX_MSGMAP kCmdTargetMap = {nullptr, kNoEntries};

bool Matches(const AFX_MSGMAP_ENTRY& entry, UINT message, UINT code, UINT id) noexcept
{
    const UINT entryMessage = entry.pRegisteredMessage != nullptr ? *entry.pRegisteredMessage : entry.nMessage;
    if (entryMessage != message || entryMessage == 0)
        return false;
    switch (entryMessage)
    {
    case WM_COMMAND:
    case WM_NOTIFY:
        return entry.nCode == code && id >= entry.nID && id <= entry.nLastID;
    case WM_REFLECT_BASE + WM_COMMAND:
    case WM_REFLECT_BASE + WM_NOTIFY:
        return entry.nCode == code;
    default:
        return true;
    }
}

} // namespace

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    return &kCmdTargetMap;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT message, UINT code, UINT id) const noexcept
{
    for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr;
         map = map->pfnGetBaseMap != nullptr ? map->pfnGetBaseMap() : nullptr)
    {
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->pfn != nullptr; ++entry)
        {
            if (Matches(*entry, message, code, id))
                return entry;
        }
    }
    return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT message, UINT id, UINT code, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(message, code, id);
    if (entry == nullptr)
        return FALSE;
    LRESULT ignored = 0;
    return entry->pfn(this, id, wParam, lParam, result != nullptr ? result : &ignored);
}
