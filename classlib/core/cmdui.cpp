#include "classlib/core/cmdui.h"

#include "classlib/core/ccmdtarget.h"

void CCmdUI::Enable(BOOL)
{
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int) {}

void CCmdUI::SetRadio(BOOL) {}

void CCmdUI::DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler)
{
    m_bEnableChanged = FALSE;
    if (target) target->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this);
    // An update handler that leaves the enabled state alone (one that only sets
    // the check) still gets it from the handler rule, so an element disabled
    // while no handler was in the route comes back when one is.
    if (disableIfNoHandler && !m_bEnableChanged) {
        Enable(target && target->OnCmdMsg(m_nID, CN_COMMAND, nullptr, true));
    }
}
