#pragma once

#include <string>

#include "classlib/panes/window_styles.h"
#include "classlib/wnd/cwnd.h"

class CImageList;

// Tree-control styles.
constexpr DWORD TVS_HASBUTTONS = 0x0001;
constexpr DWORD TVS_HASLINES = 0x0002;
constexpr DWORD TVS_LINESATROOT = 0x0004;

// Item states, expansion codes, image-list kinds and hit-test flags.
constexpr UINT TVIS_BOLD = 0x0010;
constexpr UINT TVE_COLLAPSE = 0x0001;
constexpr UINT TVE_EXPAND = 0x0002;
constexpr int TVSIL_NORMAL = 0;
constexpr UINT TVHT_NOWHERE = 0x0001;
constexpr UINT TVHT_ONITEM = 0x0046;

struct TreeItemHandle;
using HTREEITEM = TreeItemHandle*;
// Insertion places: the top level, and the end of the parent's children.
inline const HTREEITEM TVI_ROOT = reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x10000));
inline const HTREEITEM TVI_LAST = reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x0FFFE));

// A notification's header: the sending window, its id and the code.
struct NMHDR {
    void* hwndFrom = nullptr;
    UINT_PTR idFrom = 0;
    UINT code = 0;
};
// A tooltip is about to show.
constexpr UINT TTN_SHOW = static_cast<UINT>(-521);

// A tooltip window.
class CToolTipCtrl : public CWnd {
    DECLARE_DYNAMIC(CToolTipCtrl)
};

// A tree of text items with images from an image list. A context-menu
// request over the tree goes to the tree's parent window with the tree as
// the window clicked. An item whose text is cut at the tree's edge shows
// its whole text in the tree's tooltip while the mouse rests on it.
class CTreeCtrl : public CWnd {
    DECLARE_DYNAMIC(CTreeCtrl)
public:
    CTreeCtrl();
    ~CTreeCtrl() override;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    DWORD GetStyle() const { return m_dwStyle; }
    CWnd* GetParent() const { return m_pParentWnd; }

    HTREEITEM InsertItem(const char* lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent = TVI_ROOT,
                         HTREEITEM hInsertAfter = TVI_LAST);
    BOOL SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask);
    UINT GetItemState(HTREEITEM hItem, UINT nStateMask) const;
    BOOL Expand(HTREEITEM hItem, UINT nCode);
    BOOL IsExpanded(HTREEITEM hItem) const;
    BOOL SelectItem(HTREEITEM hItem);
    HTREEITEM GetSelectedItem() const;

    HTREEITEM GetRootItem() const;
    HTREEITEM GetChildItem(HTREEITEM hItem) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM hItem) const;
    std::string GetItemText(HTREEITEM hItem) const;
    BOOL GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const;
    // Items shown at the moment: top-level items and the children of expanded items, in order.
    int GetVisibleCount() const;

    // The previous image list; the tree does not own the list.
    CImageList* SetImageList(CImageList* pImageList, int nImageListType);
    CImageList* GetImageList(int nImageListType) const;

    // The item at a point in client coordinates; *pFlags says where the point lies.
    HTREEITEM HitTest(CPoint pt, UINT* pFlags = nullptr) const;
    void ScreenToClient(POINT* lpPoint) const;
    void ClientToScreen(POINT* lpPoint) const;
    // The item's rectangle in client coordinates (text part only when bTextOnly).
    BOOL GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const;

    // The tree's tooltip window, nullptr before the tree is created.
    CToolTipCtrl* GetToolTips();
    // Notifications of the tree's own windows (its tooltip sends TTN_SHOW as it
    // shows); lParam points at an NMHDR. The tree's handling does nothing and returns FALSE.
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);

private:
    void ApplyImages();

    CToolTipCtrl m_toolTip;
    CWnd* m_pParentWnd = nullptr;
    CImageList* m_pImages = nullptr;
    DWORD m_dwStyle = 0;
};
