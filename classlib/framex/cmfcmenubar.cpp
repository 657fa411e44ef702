/*
 * Puts the frame's menu bar into the main window's tool bar areas as a MenuBarHost that shows the
 * QMainWindow's menu bar. Create docks it on the side given by the style's alignment bits,
 * followed by a tool bar break. SetPaneStyle switches fly-by prompts, and EnableDocking widens the
 * allowed areas.
 */
#include "classlib/framex/cmfcmenubar.h"

#include <QMainWindow>
#include <QMenuBar>

#include "classlib/bars/toolbar_buttons.h"
#include "classlib/frame/cframewnd.h"
#include "classlib/framex/cmfctoolbar.h"
#include "classlib/framex/menu_bar_host.h"
#include "classlib/wnd/cwnd_internal.h"

IMPLEMENT_DYNAMIC(CMFCMenuBar, CControlBar)

namespace {

// Checks top, bottom, left and right in that order, and no side bit gives top.
Qt::ToolBarArea AreaOf(DWORD alignment)
{
    if (alignment & CBRS_ALIGN_TOP) return Qt::TopToolBarArea;
    if (alignment & CBRS_ALIGN_BOTTOM) return Qt::BottomToolBarArea;
    if (alignment & CBRS_ALIGN_LEFT) return Qt::LeftToolBarArea;
    if (alignment & CBRS_ALIGN_RIGHT) return Qt::RightToolBarArea;
    return Qt::TopToolBarArea;
}

}  // namespace

// Fails when the parent is not a CFrameWnd backed by a QMainWindow. The bar is allowed only its
// starting area and cannot float until EnableDocking changes that.
BOOL CMFCMenuBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    auto* frame = dynamic_cast<CFrameWnd*>(pParentWnd);
    auto* window = frame ? qobject_cast<QMainWindow*>(WidgetOf(frame)) : nullptr;
    if (!window) return FALSE;
    // The frame builds its menus into the main window's menu bar; this bar shows them.
    auto* bar = new MenuBarHost(window, window->menuBar());
    bar->setObjectName(QStringLiteral("afx_menubar_%1").arg(nID));
    bar->setMovable((dwStyle & CBRS_GRIPPER) != 0);
    bar->setFloatable(false);
    const Qt::ToolBarArea area = AreaOf(dwStyle);
    bar->setAllowedAreas(area);
    // A row of its own: the tool bars of its side follow on the next rows.
    window->addToolBar(area, bar);
    window->addToolBarBreak(area);
    Attach(HwndOf(bar));
    AttachToFrame(frame, dwStyle, nID);
    // Passes the current bar style through SetPaneStyle so the widget's fly-by flag matches it.
    SetPaneStyle(GetBarStyle());
    bar->setVisible((dwStyle & WS_VISIBLE) != 0);
    return TRUE;
}

void CMFCMenuBar::SetPaneStyle(DWORD dwStyle)
{
    SetBarStyle(dwStyle);
    if (auto* bar = dynamic_cast<MenuBarHost*>(WidgetOf(this))) bar->SetFlyBy((dwStyle & CBRS_FLYBY) != 0);
}

void CMFCMenuBar::EnableDocking(DWORD dwDockStyle)
{
    CControlBar::EnableDocking(dwDockStyle);
    if (auto* bar = qobject_cast<QToolBar*>(WidgetOf(this))) {
        bar->setAllowedAreas(AfxToolBarAreas(dwDockStyle));
        // Any nonzero docking style lets the bar float, and 0 keeps it docked.
        bar->setFloatable(dwDockStyle != 0);
    }
}
