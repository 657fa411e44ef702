#pragma once

#include "classlib/frame/cmdichildwnd.h"

// A document window whose client area has a fixed size and place in the MDI
// area: 634 x 354 at (5, 40) (the bottom edge from the program's data).
class CChildFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CChildFrame)
public:
    CChildFrame() = default;

    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;

    DECLARE_MESSAGE_MAP()

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
};
