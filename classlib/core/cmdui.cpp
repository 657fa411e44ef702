#include "classlib/core/cmdui.h"

#include <QAction>
#include <QActionGroup>

#include "classlib/core/ccmdtarget.h"

void CCmdUI::Enable(BOOL bOn)
{
    if (m_pAction) m_pAction->setEnabled(bOn != FALSE);
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck)
{
    if (!m_pAction) return;
    m_pAction->setCheckable(true);
    m_pAction->setChecked(nCheck != 0);
}

void CCmdUI::SetRadio(BOOL bOn)
{
    if (!m_pAction) return;
    // An exclusive group is what makes a menu draw the bullet; one group per
    // item, which may be empty, keeps the items independent of each other.
    if (!m_pAction->actionGroup()) {
        auto* group = new QActionGroup(m_pAction);
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        group->addAction(m_pAction);
    }
    m_pAction->setCheckable(true);
    m_pAction->setChecked(bOn != FALSE);
}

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
