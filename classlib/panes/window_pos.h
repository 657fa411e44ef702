#pragma once

#include "classlib/core/types.h"

class CWnd;
class CDockablePane;
class CFrameWnd;

// Placement of the child windows of a pane. Coordinates are in the client
// area of the child's parent window.
constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOACTIVATE = 0x0010;

// Moves and sizes wnd (SWP_NOMOVE and SWP_NOSIZE keep either); without
// SWP_NOZORDER the window also goes to the top of the z-order. FALSE without a window.
BOOL AfxSetWindowPos(CWnd& wnd, int x, int y, int cx, int cy, UINT nFlags);
// wnd's window rectangle in the client coordinates of pane.
CRect AfxWindowRectInPane(const CWnd& wnd, const CDockablePane& pane);
// A pane's tool bar size in its fixed horizontal layout (not stretched).
CSize AfxCalcFixedLayout(const CWnd& bar);
// Moves a child window made on the pane's dock widget into its client area.
void AfxAdoptIntoPane(CDockablePane& pane, CWnd& child);
// Gives the keyboard focus to wnd.
void AfxSetFocus(CWnd& wnd);
// TRUE when wnd has the keyboard focus.
BOOL AfxHasFocus(const CWnd& wnd);

// The window that receives what wnd reports to its owner; nullptr when none was set.
CWnd* AfxGetOwner(const CWnd& wnd);
void AfxSetOwner(CWnd& wnd, CWnd* pOwner);
// The frame window at the top of wnd's window tree (also from a floating pane),
// nullptr when it is not a frame.
CFrameWnd* AfxGetTopLevelFrame(const CWnd& wnd);
