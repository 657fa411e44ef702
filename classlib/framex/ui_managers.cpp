/*
 * Keeps a mask of the tooltip kinds that follow the visual manager's colours, and tells the visual
 * manager whether any kind does.
 */
#include "classlib/framex/ui_managers.h"

#include "classlib/framex/visual_manager.h"

IMPLEMENT_DYNAMIC(CMFCToolTipCtrl, CObject)

void CTooltipManager::SetTooltipParams(UINT nTypes, const CRuntimeClass*, CMFCToolTipInfo* pParams)
{
    const bool themed = pParams && pParams->m_bVislManagerTheme;
    // Null parameters or a cleared theme flag remove the kinds in nTypes; otherwise they are
    // added.
    m_themedTypes = themed ? (m_themedTypes | nTypes) : (m_themedTypes & ~nTypes);
    CMFCVisualManager::SetTooltipTheme(m_themedTypes != 0);
}

BOOL CTooltipManager::UsesVisualManagerTheme(UINT nType) const
{
    return (m_themedTypes & nType) != 0;
}
