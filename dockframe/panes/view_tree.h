#pragma once

#include "classlib/panes/ctreectrl.h"

// The tree control of the class-view and file-view panes.
class CViewTree : public CTreeCtrl {
public:
    CViewTree();
    ~CViewTree() override;

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    DECLARE_MESSAGE_MAP()
};
