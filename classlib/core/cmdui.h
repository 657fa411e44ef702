#pragma once

#include "classlib/core/types.h"

class CCmdTarget;

// The user-interface element of one command that an update handler sets:
// a menu item or a tool-bar button.
class CCmdUI {
public:
    explicit CCmdUI(UINT nID) : m_nID(nID) {}
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);  // 0 clear, 1 checked (pressed button)
    // A radio mark (a round bullet in a menu) instead of a check mark.
    virtual void SetRadio(BOOL bOn = TRUE);

    // Asks target's command route for an update handler; when none calls
    // Enable and disableIfNoHandler is set, the element is enabled exactly when
    // the route has a handler for the command itself.
    void DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler);

    // An update handler that leaves the element to a later target of the route.
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    UINT m_nID;
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bContinueRouting = FALSE;
};
