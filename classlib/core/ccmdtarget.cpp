/*
 * Looks up handlers by walking a class's message map, then its bases' maps, and dispatches
 * commands to the first match. Maps are static tables ended by an entry with a null handler.
 */
#include "classlib/core/ccmdtarget.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
    // The null base pointer ends the walk at this class.
    static const AFX_MSGMAP map = {nullptr, entries};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT nMessage, int nCode, UINT nID) const
{
    for (const AFX_MSGMAP* map = GetMessageMap(); map;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn; ++e) {
            if (e->nMessage != nMessage) continue;
            if (nMessage != WM_COMMAND) return e;
            // For a command, both the code and the id range must match; an entry for 100 to 105
            // catches id 103.
            if (e->nCode == nCode && e->nID <= nID && nID <= e->nLastID) return e;
        }
    }
    return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, bool probeOnly)
{
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(WM_COMMAND, nCode, nID);
    if (!entry) return FALSE;
    // Probing stops before the handler runs, so callers can ask whether a handler exists without
    // side effects.
    if (probeOnly) return TRUE;
    AfxMsgArgs args;
    args.nID = nID;
    args.pCmdUI = static_cast<CCmdUI*>(pExtra);
    return entry->pfn(this, args) != 0;
}
