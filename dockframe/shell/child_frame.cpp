/*
 * A document child frame that adds nothing to its base. Window creation, validity checks and dumps
 * all forward to the base, and dynamic creation lets the document template make it.
 */
#include "dockframe/shell/child_frame.h"

#define new DEBUG_NEW

IMPLEMENT_DYNCREATE(CChildFrame, CMDIChildWndEx)

BEGIN_MESSAGE_MAP(CChildFrame, CMDIChildWndEx)
END_MESSAGE_MAP()

BOOL CChildFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CMDIChildWndEx::PreCreateWindow(cs)) return FALSE;
    return TRUE;
}

void CChildFrame::AssertValid() const
{
    CMDIChildWndEx::AssertValid();
}

void CChildFrame::Dump(CDumpContext& dc) const
{
    CMDIChildWndEx::Dump(dc);
}
