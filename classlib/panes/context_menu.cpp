/*
 * Passes the source window's address as wParam and the packed point as lParam; keyboard requests
 * carry no mouse position.
 */
#include "classlib/panes/context_menu.h"

#include <QContextMenuEvent>

#include "classlib/panes/pane_messages.h"
#include "classlib/wnd/cwnd.h"

void AfxSendContextMenu(CWnd& target, CWnd& source, const QContextMenuEvent& event)
{
    const bool keyboard = event.reason() == QContextMenuEvent::Keyboard;
    const LPARAM point = keyboard ? MakePointParam(-1, -1) : MakePointParam(event.globalPos().x(), event.globalPos().y());
    target.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(&source), point);
}
