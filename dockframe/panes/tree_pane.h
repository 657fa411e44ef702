#pragma once

#include "classlib/core/types.h"

class CImageList;

class CDockablePane;
class CMFCToolBar;
class CViewTree;
class CWnd;

// What the class-view and file-view panes share: a tool bar above a tree
// with a one-pixel shadow frame around the tree.

// The tool bar across the top of the client area at its fixed height h; the
// tree below it, inset by one pixel on every side: (1, h + 1), (W - 2) x (H - h - 2).
void LayOutToolBarAndTree(CDockablePane& pane, CMFCToolBar& toolBar, CViewTree& tree);
// The shadow frame one pixel outside the tree's window (the pane's WM_PAINT).
void DrawTreeFrame(CDockablePane& pane, CViewTree& tree);
// A context-menu request: one for another window goes to the dockable pane's
// handling and yields FALSE. Over the tree, the item under a mouse point is
// selected (the keyboard's (-1, -1) selects nothing), the tree takes the focus
// and the result is TRUE: the caller opens its menu.
BOOL PrepareTreeContextMenu(CDockablePane& pane, CViewTree& tree, CWnd* pWnd, CPoint point);
// Rebuilds the tree's image list from bitmap uiBmpId, 16-pixel images with
// the mask colour; FALSE (after a trace and an assertion report) when the
// bitmap cannot be loaded, and the tree keeps no image list.
BOOL LoadTreeImages(CViewTree& tree, CImageList& images, UINT uiBmpId, COLORREF crMask);
