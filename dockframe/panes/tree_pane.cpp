/*
 * Helpers shared by the tree panes: lay out a tool bar above a tree, draw a one-pixel frame around
 * the tree, send a right-click to the tree's item or to the base pane, and load a bitmap strip
 * into the tree's image list. Layout leaves a one-pixel margin around the tree, and the frame is
 * painted into that margin.
 */
#include "dockframe/panes/tree_pane.h"

#include "classlib/panes/cdockablepane.h"
#include "classlib/panes/pane_dc.h"
#include "classlib/framex/cmfctoolbar.h"
#include "classlib/panes/cimagelist.h"
#include "dockframe/panes/high_color_icons.h"
#include "dockframe/panes/view_tree.h"

void LayOutToolBarAndTree(CDockablePane& pane, CMFCToolBar& toolBar, CViewTree& tree)
{
    // Called from OnSize, this can run before the pane window exists; nothing is moved until then.
    if (pane.GetSafeHwnd() == nullptr) return;
    CRect rectClient;
    pane.GetClientRect(rectClient);
    const int cyTlb = toolBar.CalcFixedLayout(FALSE, TRUE).cy;
    toolBar.SetWindowPos(nullptr, rectClient.left, rectClient.top, rectClient.Width(), cyTlb,
                         SWP_NOACTIVATE | SWP_NOZORDER);
    // For example, a 200x400 client with a 26-pixel tool bar puts the tree at (1, 27), with a size
    // of 198 by 372.
    tree.SetWindowPos(nullptr, rectClient.left + 1, rectClient.top + cyTlb + 1, rectClient.Width() - 2,
                      rectClient.Height() - cyTlb - 2, SWP_NOACTIVATE | SWP_NOZORDER);
}

void DrawTreeFrame(CDockablePane& pane, CViewTree& tree)
{
    CPanePaintDC dc(&pane);
    CRect rectTree;
    tree.GetWindowRect(rectTree);
    pane.ScreenToClient(rectTree);
    // Growing the tree rectangle by one pixel on each side draws the frame in the margin the
    // layout left.
    rectTree.left -= 1;
    rectTree.top -= 1;
    rectTree.right += 1;
    rectTree.bottom += 1;
    dc.Draw3dRect(rectTree, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DSHADOW));
}

BOOL PrepareTreeContextMenu(CDockablePane& pane, CViewTree& tree, CWnd* pWnd, CPoint point)
{
    ASSERT_VALID(&tree);
    // A click outside the tree goes to the base pane's handler, and the caller shows no menu.
    if (pWnd != &tree) {
        pane.CDockablePane::OnContextMenu(pWnd, point);
        return FALSE;
    }
    // Keyboard menus send (-1, -1), so no item is hit-tested and the current selection stays.
    if (point.x != -1 || point.y != -1) {
        CPoint ptTree = point;
        tree.ScreenToClient(&ptTree);
        UINT flags = 0;
        HTREEITEM hTreeItem = tree.HitTest(ptTree, &flags);
        if (hTreeItem != nullptr) tree.SelectItem(hTreeItem);
    }
    tree.SetFocus();
    return TRUE;
}

BOOL LoadTreeImages(CViewTree& tree, CImageList& images, UINT uiBmpId, COLORREF crMask)
{
    // Any earlier list is discarded, so reloading does not append a second strip.
    images.DeleteImageList();

    CBitmap bmp;
    if (!bmp.LoadBitmap(uiBmpId)) {
        TRACE("ビットマップを読み込めませんでした: %x\n", uiBmpId);
        ASSERT(FALSE);
        return FALSE;
    }

    BITMAP bmpObj;
    bmp.GetBitmap(&bmpObj);
    UINT nFlags = ILC_MASK;
    nFlags |= PaneHighColorIcons() ? ILC_COLOR24 : ILC_COLOR4;
    // Each image is 16 pixels wide and as tall as the bitmap. For example, a 48x16 strip gives
    // three images, and the images are 24-bit or 4-bit according to the high-colour flag.
    images.Create(16, bmpObj.bmHeight, nFlags, 0, 0);
    images.Add(&bmp, crMask);

    tree.SetImageList(&images, TVSIL_NORMAL);
    return TRUE;
}
