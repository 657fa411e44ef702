#pragma once

#include "classlib/core/types.h"

class CDockablePane;
class CMFCToolBar;
class CViewTree;

// What the class-view and file-view panes share: a tool bar above a tree
// with a one-pixel shadow frame around the tree.

// The tool bar across the top of the client area at its fixed height h; the
// tree below it, inset by one pixel on every side: (1, h + 1), (W - 2) x (H - h - 2).
void LayOutToolBarAndTree(CDockablePane& pane, CMFCToolBar& toolBar, CViewTree& tree);
// The shadow frame one pixel outside the tree's window (the pane's WM_PAINT).
void DrawTreeFrame(CDockablePane& pane, CViewTree& tree);
// A context-menu request over the tree: the item under a mouse point is
// selected (the keyboard's (-1, -1) selects nothing), then the tree takes the focus.
void SelectTreeItemAt(CViewTree& tree, CPoint point);
