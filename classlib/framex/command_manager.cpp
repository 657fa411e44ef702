/*
 * Maps a command to its number in the shared command image table; user images are never found, and
 * GetCmdMgr returns a single function-static manager.
 */
#include "classlib/framex/command_manager.h"

#include "classlib/framex/command_images.h"

int CCommandManager::GetCmdImage(UINT uiCmd, BOOL bUserImage) const
{
    return bUserImage ? -1 : AfxGetCommandImageIndex(uiCmd);
}

CCommandManager* GetCmdMgr()
{
    static CCommandManager manager;
    return &manager;
}
