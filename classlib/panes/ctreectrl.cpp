/*
 * Builds a tree control on a QTreeWidget whose item pointers serve as the item handles. Image
 * indexes are stored in item data roles, and a label acts as a tip that shows an item's whole text
 * when the view cuts it off. Create must come first: each method checks for the widget and fails
 * or returns an empty result without it. Items keep their image index, so a later image list is
 * applied to all of them by ApplyImages. Showing the tip is reported to OnNotify as TTN_SHOW.
 */
#include "classlib/panes/ctreectrl.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTreeWidget>

#include "classlib/panes/cimagelist.h"
#include "classlib/panes/cimagelist_internal.h"
#include "classlib/wnd/context_menu.h"
#include "classlib/wnd/cwnd_internal.h"

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)
IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

namespace {

// Each item's image indexes live in custom roles of column 0, so GetItemImage reads them back even
// without an image list.
constexpr int kImageRole = Qt::UserRole;
constexpr int kSelectedImageRole = Qt::UserRole + 1;

class TreeWidget : public QTreeWidget {
public:
    TreeWidget(CTreeCtrl* tree, QWidget* parent) : QTreeWidget(parent), m_tree(tree)
    {
        // Mouse moves without a button end a tip as the mouse leaves its item.
        viewport()->setMouseTracking(true);
    }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        // Requests go to the tree's parent window, with the tree as their source.
        if (CWnd* parent = m_tree->GetParent()) AfxSendContextMenu(*parent, *m_tree, *event);
    }

    bool viewportEvent(QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ToolTip:
            // The event is consumed, so Qt's own tooltip does not appear beside the label.
            ShowTip(static_cast<QHelpEvent*>(event)->pos());
            return true;
        case QEvent::MouseMove:
            // The tip hides once the mouse is over another item or over none.
            if (itemAt(static_cast<QMouseEvent*>(event)->position().toPoint()) != m_tipItem) HideTip();
            break;
        case QEvent::Leave:
            // Showing the tip over the item makes a leave of its own; the mouse is still here.
            if (!viewport()->rect().contains(viewport()->mapFromGlobal(QCursor::pos()))) HideTip();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
            HideTip();
            break;
        default:
            break;
        }
        return QTreeWidget::viewportEvent(event);
    }

private:
    // The item's whole text over the item, when the tree's edge cuts it.
    void ShowTip(QPoint pos)
    {
        QTreeWidgetItem* item = itemAt(pos);
        CToolTipCtrl* tip = m_tree->GetToolTips();
        auto* label = tip ? qobject_cast<QLabel*>(WidgetOf(tip)) : nullptr;
        // Without an item under the mouse or a tip label, any tip that is showing is hidden.
        if (!item || !label) return HideTip();
        const QRect rect = visualItemRect(item);
        const QFont font = item->data(0, Qt::FontRole).isValid() ? item->font(0) : this->font();
        // The width the item's delegate asks for, against the width the item is given.
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        const QModelIndex index = indexFromItem(item);
        const int wanted = itemDelegateForIndex(index)->sizeHint(option, index).width();
        // Only a cut item gets the tip: an item starting at x 20 that asks for 150 px, with its
        // rect reaching x 200 in a 200-pixel viewport, fits (170 ≤ 200), so no tip shows.
        if (rect.left() + wanted <= std::min(rect.right() + 1, viewport()->width())) return HideTip();
        // The tip's text lies over the item's text.
        option.rect = rect;
        option.text = item->text(0);
        // The style places the text after an icon only when told that the item has one; the
        // 16-pixel decoration width is used for that.
        option.features |= QStyleOptionViewItem::HasDisplay;
        if (!item->data(0, Qt::DecorationRole).isNull()) {
            option.features |= QStyleOptionViewItem::HasDecoration;
            option.decorationSize = QSize(16, rect.height());
        }
        // The left edge where the style draws the item's text, so the tip's text lines up over it.
        const int textLeft = style()->subElementRect(QStyle::SE_ItemViewItemText, &option, this).left();
        label->setFont(font);
        label->setText(item->text(0));
        label->adjustSize();
        // Shifted left by the label's indent, margin and frame, so that its text rather than its
        // edge starts at textLeft: with 3, 1 and 1, the label starts 5 px before the text.
        label->move(viewport()->mapToGlobal(QPoint(textLeft - label->indent() - label->margin() - label->frameWidth(),
                                                   rect.top())));
        // Remembered, so mouse moves within the same item keep the tip.
        m_tipItem = item;
        label->show();
        NMHDR header;
        header.hwndFrom = label;
        header.idFrom = m_tree->GetDlgCtrlID();
        header.code = TTN_SHOW;
        LRESULT result = 0;
        // The tree's OnNotify is called directly, not through a message; the base returns FALSE.
        m_tree->OnNotify(header.idFrom, reinterpret_cast<LPARAM>(&header), &result);
    }

    void HideTip()
    {
        m_tipItem = nullptr;
        if (CToolTipCtrl* tip = m_tree->GetToolTips()) {
            if (QWidget* label = WidgetOf(tip)) label->hide();
        }
    }

    CTreeCtrl* m_tree;
    QTreeWidgetItem* m_tipItem = nullptr;
};

QLabel* MakeToolTipWindow(QWidget* tree)
{
    // Over the item itself, so the mouse goes through it to the tree.
    auto* label = new QLabel(tree, Qt::ToolTip | Qt::WindowTransparentForInput);
    label->setForegroundRole(QPalette::ToolTipText);
    label->setBackgroundRole(QPalette::ToolTipBase);
    label->setAutoFillBackground(true);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setMargin(1);
    label->setIndent(3);
    return label;
}

// Handles are the item pointers themselves, so a handle is valid only while its item exists.
QTreeWidgetItem* ItemOf(HTREEITEM hItem)
{
    return reinterpret_cast<QTreeWidgetItem*>(hItem);
}

HTREEITEM HandleOf(QTreeWidgetItem* item)
{
    return reinterpret_cast<HTREEITEM>(item);
}

bool IsRealItem(HTREEITEM hItem)
{
    // TVI_ROOT and TVI_LAST are markers, not items, so they are never cast to items.
    return hItem && hItem != TVI_ROOT && hItem != TVI_LAST;
}

// Counts an item, and its descendants only if it is expanded: a collapsed parent with 5 collapsed
// children counts 1, and the same parent expanded counts 6.
void CountVisible(const QTreeWidgetItem* item, int& count)
{
    ++count;
    if (!item->isExpanded()) return;
    for (int i = 0; i < item->childCount(); ++i) CountVisible(item->child(i), count);
}

}  // namespace

CTreeCtrl::CTreeCtrl() = default;
CTreeCtrl::~CTreeCtrl() = default;

BOOL CTreeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    QWidget* parent = ClientWidgetOf(pParentWnd);
    if (WidgetOf(this) || !parent) return FALSE;
    WatchContextMenuKeys();
    auto* widget = new TreeWidget(this, parent);
    widget->setHeaderHidden(true);
    widget->setColumnCount(1);
    // TVS_LINESATROOT decides whether top-level items show expand decorations, and TVS_HASBUTTONS
    // whether the user can expand items.
    widget->setRootIsDecorated((dwStyle & TVS_LINESATROOT) != 0);
    widget->setItemsExpandable((dwStyle & TVS_HASBUTTONS) != 0);
    widget->setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    widget->setVisible((dwStyle & WS_VISIBLE) != 0);
    m_pParentWnd = pParentWnd;
    SetDlgCtrlID(static_cast<int>(nID));
    m_dwStyle = dwStyle;
    Attach(HwndOf(widget));
    // The tip label is a child of the tree widget, so Qt deletes it with the tree.
    m_toolTip.Attach(HwndOf(MakeToolTipWindow(widget)));
    return TRUE;
}

CToolTipCtrl* CTreeCtrl::GetToolTips()
{
    // nullptr until Create has made the tip window.
    return WidgetOf(m_toolTip) ? &m_toolTip : nullptr;
}

BOOL CTreeCtrl::OnNotify(WPARAM, LPARAM, LRESULT*)
{
    return FALSE;
}

HTREEITEM CTreeCtrl::InsertItem(const char* lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent,
                                HTREEITEM)
{
    auto* tree = static_cast<QTreeWidget*>(WidgetOf(this));
    if (!tree) return nullptr;
    auto* item = new QTreeWidgetItem(QStringList{QString::fromUtf8(lpszItem ? lpszItem : "")});
    item->setData(0, kImageRole, nImage);
    item->setData(0, kSelectedImageRole, nSelectedImage);
    // A null, TVI_ROOT or TVI_LAST parent makes a top-level item; the item is always appended,
    // whatever the last argument says.
    if (IsRealItem(hParent)) {
        ItemOf(hParent)->addChild(item);
    } else {
        tree->addTopLevelItem(item);
    }
    if (m_pImages) {
        // An index that the list does not hold leaves the item without an icon.
        if (const QPixmap* image = ImageListInternal::Image(*m_pImages, nImage)) item->setIcon(0, *image);
    }
    return HandleOf(item);
}

BOOL CTreeCtrl::SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask)
{
    if (!WidgetOf(this) || !IsRealItem(hItem)) return FALSE;
    QTreeWidgetItem* item = ItemOf(hItem);
    // Only TVIS_BOLD is handled; other mask bits are ignored and the call still succeeds.
    if (nStateMask & TVIS_BOLD) {
        QFont font = item->font(0);
        font.setBold((nState & TVIS_BOLD) != 0);
        item->setFont(0, font);
    }
    return TRUE;
}

UINT CTreeCtrl::GetItemState(HTREEITEM hItem, UINT nStateMask) const
{
    if (!WidgetOf(this) || !IsRealItem(hItem)) return 0;
    UINT state = 0;
    // Only bold is reported, masked by the bits asked for.
    if (ItemOf(hItem)->font(0).bold()) state |= TVIS_BOLD;
    return state & nStateMask;
}

BOOL CTreeCtrl::Expand(HTREEITEM hItem, UINT nCode)
{
    if (!WidgetOf(this) || !IsRealItem(hItem)) return FALSE;
    // Any code other than expand or collapse fails.
    if (nCode == TVE_EXPAND) ItemOf(hItem)->setExpanded(true);
    else if (nCode == TVE_COLLAPSE) ItemOf(hItem)->setExpanded(false);
    else return FALSE;
    return TRUE;
}

BOOL CTreeCtrl::IsExpanded(HTREEITEM hItem) const
{
    return WidgetOf(this) && IsRealItem(hItem) && ItemOf(hItem)->isExpanded();
}

BOOL CTreeCtrl::SelectItem(HTREEITEM hItem)
{
    auto* tree = static_cast<QTreeWidget*>(WidgetOf(this));
    if (!tree) return FALSE;
    // A handle that is not an item clears the selection.
    tree->setCurrentItem(IsRealItem(hItem) ? ItemOf(hItem) : nullptr);
    return TRUE;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const
{
    const auto* tree = static_cast<QTreeWidget*>(WidgetOf(this));
    return tree ? HandleOf(tree->currentItem()) : nullptr;
}

HTREEITEM CTreeCtrl::GetRootItem() const
{
    const auto* tree = static_cast<QTreeWidget*>(WidgetOf(this));
    // topLevelItem(0) is null for an empty tree, which gives a null handle; child(0) below does
    // the same for an item without children.
    return tree ? HandleOf(tree->topLevelItem(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM hItem) const
{
    if (!WidgetOf(this) || !IsRealItem(hItem)) return nullptr;
    return HandleOf(ItemOf(hItem)->child(0));
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM hItem) const
{
    const auto* tree = static_cast<QTreeWidget*>(WidgetOf(this));
    if (!tree || !IsRealItem(hItem)) return nullptr;
    QTreeWidgetItem* item = ItemOf(hItem);
    // The index past the last sibling gives null from child or topLevelItem, which ends a walk
    // over siblings.
    if (QTreeWidgetItem* parent = item->parent()) return HandleOf(parent->child(parent->indexOfChild(item) + 1));
    return HandleOf(tree->topLevelItem(tree->indexOfTopLevelItem(item) + 1));
}

std::string CTreeCtrl::GetItemText(HTREEITEM hItem) const
{
    if (!WidgetOf(this) || !IsRealItem(hItem)) return {};
    return ItemOf(hItem)->text(0).toStdString();
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const
{
    if (!WidgetOf(this) || !IsRealItem(hItem)) return FALSE;
    nImage = ItemOf(hItem)->data(0, kImageRole).toInt();
    nSelectedImage = ItemOf(hItem)->data(0, kSelectedImageRole).toInt();
    return TRUE;
}

int CTreeCtrl::GetVisibleCount() const
{
    const auto* tree = static_cast<QTreeWidget*>(WidgetOf(this));
    int count = 0;
    if (tree) {
        for (int i = 0; i < tree->topLevelItemCount(); ++i) CountVisible(tree->topLevelItem(i), count);
    }
    return count;
}

CImageList* CTreeCtrl::SetImageList(CImageList* pImageList, int nImageListType)
{
    // Only the normal list is kept; any other list type is refused with nullptr.
    if (nImageListType != TVSIL_NORMAL) return nullptr;
    CImageList* previous = m_pImages;
    m_pImages = pImageList;
    // Reapplies icons to all items, so setting nullptr removes every icon.
    ApplyImages();
    return previous;
}

CImageList* CTreeCtrl::GetImageList(int nImageListType) const
{
    return nImageListType == TVSIL_NORMAL ? m_pImages : nullptr;
}

void CTreeCtrl::ApplyImages()
{
    auto* tree = static_cast<QTreeWidget*>(WidgetOf(this));
    if (!tree) return;
    // The iterator visits every item, including those under collapsed parents.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const int nImage = (*it)->data(0, kImageRole).toInt();
        const QPixmap* image = m_pImages ? ImageListInternal::Image(*m_pImages, nImage) : nullptr;
        (*it)->setIcon(0, image ? QIcon(*image) : QIcon());
    }
}

HTREEITEM CTreeCtrl::HitTest(CPoint pt, UINT* pFlags) const
{
    const auto* tree = static_cast<QTreeWidget*>(WidgetOf(this));
    QTreeWidgetItem* item = tree ? tree->itemAt(QPoint(pt.x, pt.y)) : nullptr;
    // Any item that is hit counts as on the item; finer parts of the item are not told apart.
    if (pFlags) *pFlags = item ? TVHT_ONITEM : TVHT_NOWHERE;
    return HandleOf(item);
}

void CTreeCtrl::ScreenToClient(POINT* lpPoint) const
{
    const auto* tree = static_cast<QTreeWidget*>(WidgetOf(this));
    if (!tree) return;
    // Client coordinates are the viewport's, the same space that itemAt and visualItemRect use.
    const QPoint local = tree->viewport()->mapFromGlobal(QPoint(lpPoint->x, lpPoint->y));
    lpPoint->x = local.x();
    lpPoint->y = local.y();
}

void CTreeCtrl::ClientToScreen(POINT* lpPoint) const
{
    const auto* tree = static_cast<QTreeWidget*>(WidgetOf(this));
    if (!tree) return;
    const QPoint global = tree->viewport()->mapToGlobal(QPoint(lpPoint->x, lpPoint->y));
    lpPoint->x = global.x();
    lpPoint->y = global.y();
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL) const
{
    const auto* tree = static_cast<QTreeWidget*>(WidgetOf(this));
    if (!tree || !IsRealItem(hItem)) return FALSE;
    const QRect r = tree->visualItemRect(ItemOf(hItem));
    // A hidden item, such as one under a collapsed parent, gives an empty rect and fails; RECT's
    // right and bottom are exclusive, hence the +1 below.
    if (!r.isValid()) return FALSE;
    *lpRect = RECT{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
    return TRUE;
}

