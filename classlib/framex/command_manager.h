#pragma once

#include "classlib/core/types.h"

// Which image each command shows: its number in the tool bars' shared image
// collection (CMFCToolBar::GetImages).
class CCommandManager {
public:
    // The number of the command's image, -1 when it has none. bUserImage
    // asks for the user-defined image; no command is given one here.
    int GetCmdImage(UINT uiCmd, BOOL bUserImage = TRUE) const;
};

CCommandManager* GetCmdMgr();
