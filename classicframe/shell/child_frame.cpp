/*
 * Sizes and places each document window before it is created, so that its client area spans (5,
 * 40) to (639, the program's bottom edge).
 */
#include "classicframe/shell/child_frame.h"

#include "classicframe/shell/classic_program.h"
#include "classlib/wnd/window_rect.h"

#define new DEBUG_NEW

IMPLEMENT_DYNCREATE(CChildFrame, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CChildFrame, CMDIChildWnd)
END_MESSAGE_MAP()

BOOL CChildFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    // AdjustWindowRectEx grows this client rectangle into the window rectangle for the given
    // styles with a menu; if it fails, cs keeps its values.
    CRect rect(5, 40, 639, CurrentClassicProgram().childClientBottom);
    // Only an exact TRUE counts as success.
    if (AdjustWindowRectEx(&rect, static_cast<DWORD>(cs.style), TRUE, cs.dwExStyle) == TRUE) {
        cs.cx = rect.Width();
        cs.cy = rect.Height();
        cs.x = rect.left;
        cs.y = rect.top;
    }
    return CMDIChildWnd::PreCreateWindow(cs);
}

void CChildFrame::AssertValid() const
{
    CMDIChildWnd::AssertValid();
}

void CChildFrame::Dump(CDumpContext& dc) const
{
    CMDIChildWnd::Dump(dc);
}
