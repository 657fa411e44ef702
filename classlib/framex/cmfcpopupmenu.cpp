/*
 * Builds a pop-up menu's QMenu from an HMENU and ties the CMFCPopupMenu object to that widget. The
 * widget deletes itself on close, and its destructor reports to the object through
 * WidgetDestroyed. Chosen commands are posted as WM_COMMAND to the message window: the parent with
 * bOwnMessage, the application's main window otherwise. The force-focus setting is one
 * process-wide flag.
 */
#include "classlib/framex/cmfcpopupmenu.h"

#include <QMenu>

#include "classlib/app/cwinapp.h"
#include "classlib/frame/menu_builder.h"
#include "classlib/framex/command_images.h"
#include "classlib/res/resource_set.h"
#include "classlib/wnd/cwnd_internal.h"

IMPLEMENT_DYNAMIC(CMFCPopupMenu, CWnd)

namespace {

// Process-wide and shared by all pop-up menus; it is only stored and read here.
BOOL g_forceMenuFocus = TRUE;

// The menu's window: its destruction ends the window object too.
class PopupMenuWidget : public QMenu {
public:
    PopupMenuWidget(CMFCPopupMenu* popup, const QString& title, QWidget* parent) : QMenu(title, parent), m_popup(popup)
    {
        setAttribute(Qt::WA_DeleteOnClose);
    }
    ~PopupMenuWidget() override { m_popup->WidgetDestroyed(); }

private:
    CMFCPopupMenu* m_popup;
};

}  // namespace

// Fails when the object already has a window, there is no menu, or the parent has no widget;
// bLocked is ignored.
BOOL CMFCPopupMenu::Create(CWnd* pWndParent, int x, int y, HMENU hMenu, BOOL, BOOL bOwnMessage)
{
    QWidget* parent = WidgetOf(pWndParent);
    if (GetSafeHwnd() || !hMenu || !parent) return FALSE;
    m_pParentWnd = pWndParent;
    m_ptLocation = POINT{x, y};
    m_bOwnMessage = bOwnMessage;

    auto* menu = new PopupMenuWidget(this, QString::fromStdString(hMenu->text), parent);
    // The command is sent from the message loop, after the menu has closed.
    AfxAddMenuItems(menu, hMenu->items, {[this](UINT id) {
                        // The message window is looked up when an item is chosen, not when the
                        // menu is made.
                        if (CWnd* target = GetMessageWnd()) target->PostMessage(WM_COMMAND, id);
                    }, {}});
    AfxSetMenuImages(menu);
    Attach(HwndOf(menu));
    return TRUE;
}

CWnd* CMFCPopupMenu::GetMessageWnd() const
{
    if (m_bOwnMessage) return m_pParentWnd;
    CWinApp* app = AfxGetApp();
    return app ? app->m_pMainWnd : nullptr;
}

void CMFCPopupMenu::SetForceMenuFocus(BOOL bValue)
{
    g_forceMenuFocus = bValue;
}

BOOL CMFCPopupMenu::GetForceMenuFocus()
{
    return g_forceMenuFocus;
}
