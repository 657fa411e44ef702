/*
 * Ties a bar to the frame it docks in, registering on attach and unregistering on destruction.
 */
#include "classlib/bars/ccontrolbar.h"

#include "classlib/frame/cframewnd.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

CControlBar::~CControlBar()
{
    if (m_pDockSite) m_pDockSite->RemoveControlBar(this);
}

void CControlBar::AttachToFrame(CFrameWnd* pFrame, QWidget* widget, DWORD dwStyle, UINT nID)
{
    m_pDockSite = pFrame;
    m_nID = nID;
    // Window-style bits above the low 16, such as WS_VISIBLE, are dropped here.
    m_dwStyle = dwStyle & 0xFFFF;  // the bar-style bits; the window bits stay with the window
    AttachWidget(widget);
    pFrame->AddControlBar(this);
}

void CControlBar::EnableDocking(DWORD dwDockStyle)
{
    // Any bits outside CBRS_ALIGN_ANY are discarded.
    m_dwDockSides = dwDockStyle & CBRS_ALIGN_ANY;
}
