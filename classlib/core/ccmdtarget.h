#pragma once

#include "classlib/core/cobject.h"
#include "classlib/core/msgmap.h"

// Base of every object that receives commands through message maps.
class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    // Handles command nID with notification code nCode (CN_COMMAND, or
    // CN_UPDATE_COMMAND_UI with the CCmdUI in pExtra) from this object's map
    // chain. With probeOnly nothing is called: the result says whether a
    // handler exists. Routing classes extend it to their route.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, bool probeOnly = false);

    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;

protected:
    // The first entry for a window message (nMessage != WM_COMMAND) or for a
    // command id and code, searching this class's map and then its bases'.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT nMessage, int nCode, UINT nID) const;
};
