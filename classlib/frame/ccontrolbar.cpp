/*
 * Keeps control bars registered either with their frame or, for bars held by other windows, in a
 * file-wide list that UpdateWindowBars walks in the idle pass.
 */
#include "classlib/frame/ccontrolbar.h"

#include "classlib/frame/cframewnd.h"
#include "classlib/wnd/cwnd_internal.h"

#include <algorithm>
#include <vector>

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

namespace {

// Bars registered through AttachToWindow; each appears at most once, and its destructor removes
// it.
std::vector<CControlBar*> g_windowBars;

}  // namespace

CControlBar::~CControlBar()
{
    // The destructor unregisters the bar from its dock site and the window list, so neither keeps
    // a pointer to it.
    if (m_pDockSite) m_pDockSite->RemoveControlBar(this);
    std::erase(g_windowBars, this);
}

void CControlBar::AttachToWindow(DWORD dwStyle)
{
    // Only the low 16 bits, the bar-style bits, are kept.
    m_dwStyle = dwStyle & 0xFFFF;
    if (std::find(g_windowBars.begin(), g_windowBars.end(), this) == g_windowBars.end()) g_windowBars.push_back(this);
}

void CControlBar::UpdateWindowBars(CFrameWnd* pFrame, BOOL bDisableIfNoHndler)
{
    // A copy: an update handler may create or destroy a bar.
    const std::vector<CControlBar*> bars = g_windowBars;
    for (CControlBar* bar : bars) {
        // Bars without a widget, or under another top-level frame, are skipped.
        if (WidgetOf(bar) && bar->GetTopLevelFrame() == pFrame) bar->OnUpdateCmdUI(pFrame, bDisableIfNoHndler);
    }
}

void CControlBar::AttachToFrame(CFrameWnd* pFrame, DWORD dwStyle, UINT nID)
{
    m_pDockSite = pFrame;
    SetDlgCtrlID(static_cast<int>(nID));
    m_dwStyle = dwStyle & 0xFFFF;  // the bar-style bits; the window bits stay with the window
    pFrame->AddControlBar(this);
}

void CControlBar::EnableDocking(DWORD dwDockStyle)
{
    // Only the CBRS_ALIGN_ANY bits are kept.
    m_dwDockSides = dwDockStyle & CBRS_ALIGN_ANY;
}
