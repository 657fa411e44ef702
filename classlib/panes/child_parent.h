#pragma once

// Where a control's widget goes when the control is created on a parent
// window (class library only).

class CWnd;
class QWidget;

// The client area of a pane, else the parent's own widget; nullptr without a window.
QWidget* AfxChildParentWidget(CWnd* pParentWnd);
