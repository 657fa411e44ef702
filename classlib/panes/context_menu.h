#pragma once

// Context-menu requests from the class library's widgets (class library only).

class CWnd;
class QContextMenuEvent;

// Sends WM_CONTEXTMENU to target for a request made over source: the
// event's screen point, or (-1, -1) when the request came from the keyboard.
void AfxSendContextMenu(CWnd& target, CWnd& source, const QContextMenuEvent& event);
