#pragma once

#include "classlib/dialogs/controls.h"
#include "classlib/res/dialog_template.h"

// List-box styles.
constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x0100;
constexpr DWORD WS_HSCROLL = 0x00100000;

// A list box created as a child window (outside a dialog template). Its
// context-menu requests go to the list box itself as WM_CONTEXTMENU.
BOOL AfxCreateListBox(CListBox& list, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
// The width in pixels the list can be scrolled across.
void AfxSetHorizontalExtent(CListBox& list, int cxExtent);
int AfxGetHorizontalExtent(const CListBox& list);
