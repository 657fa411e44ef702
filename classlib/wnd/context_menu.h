#pragma once

// Context-menu requests from the class library's widgets (class library only).

#include <QPoint>

class CWnd;
class QContextMenuEvent;
class QWidget;

// Sends WM_CONTEXTMENU to target for a request made over source: the
// event's screen point, or (-1, -1) when the request came from the keyboard.
void AfxSendContextMenu(CWnd& target, CWnd& source, const QContextMenuEvent& event);

// Where a pop-up menu asked for at (x, y) opens. (-1, -1) means "from the
// keyboard": the menu opens under the current item of the item view that has
// the focus inside owner (or of owner itself), else at the focused window's top left.
QPoint ContextMenuPoint(int x, int y, const QWidget* owner);

// Makes Shift+F10 ask for a context menu from the keyboard, as the menu key does,
// in the whole application (installed once).
void WatchContextMenuKeys();
