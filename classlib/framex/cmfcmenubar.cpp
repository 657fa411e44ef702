#include "classlib/framex/cmfcmenubar.h"

#include <QMainWindow>
#include <QMenuBar>

#include "classlib/frame/cframewnd.h"

IMPLEMENT_DYNAMIC(CMFCMenuBar, CControlBar)

namespace {

BOOL g_forceMenuFocus = TRUE;

}  // namespace

BOOL CMFCMenuBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    auto* frame = dynamic_cast<CFrameWnd*>(pParentWnd);
    auto* window = frame ? qobject_cast<QMainWindow*>(frame->GetWidget()) : nullptr;
    if (!window) return FALSE;
    QMenuBar* bar = window->menuBar();
    AttachToFrame(frame, bar, dwStyle, nID);
    bar->setVisible((dwStyle & WS_VISIBLE) != 0);
    return TRUE;
}

void CMFCPopupMenu::SetForceMenuFocus(BOOL bValue)
{
    g_forceMenuFocus = bValue;
}

BOOL CMFCPopupMenu::GetForceMenuFocus()
{
    return g_forceMenuFocus;
}
