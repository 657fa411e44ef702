#pragma once

#include "classlib/framex/cmdichildwndex.h"

// A document window: a tab of the main frame's MDI tab groups.
class CChildFrame : public CMDIChildWndEx {
    DECLARE_DYNCREATE(CChildFrame)
public:
    CChildFrame() = default;

    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;

    DECLARE_MESSAGE_MAP()

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
};
