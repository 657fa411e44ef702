#include "classlib/core/cmdui_internal.h"

#include <QAction>
#include <QActionGroup>

void CActionCmdUI::Enable(BOOL bOn)
{
    if (m_pAction) m_pAction->setEnabled(bOn != FALSE);
    CCmdUI::Enable(bOn);
}

void CActionCmdUI::SetCheck(int nCheck)
{
    if (!m_pAction) return;
    m_pAction->setCheckable(true);
    m_pAction->setChecked(nCheck != 0);
}

void CActionCmdUI::SetRadio(BOOL bOn)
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
