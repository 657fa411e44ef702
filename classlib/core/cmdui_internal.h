#pragma once

#include "classlib/core/cmdui.h"

class QAction;

// The update target of a menu item or a tool-bar button: its action.
class CActionCmdUI : public CCmdUI {
public:
    CActionCmdUI(UINT nID, QAction* action) : CCmdUI(nID), m_pAction(action) {}

    void Enable(BOOL bOn = TRUE) override;
    void SetCheck(int nCheck = 1) override;
    void SetRadio(BOOL bOn = TRUE) override;

private:
    QAction* m_pAction;
};
