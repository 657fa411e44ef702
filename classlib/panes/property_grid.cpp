/*
 * Implements the property grid with a two-column QTreeWidget and a word-wrapped description label,
 * both inside one container widget that becomes the grid's window. Rows are not updated one by
 * one. Rebuild clears the tree and makes one item per property, storing the property's pointer in
 * the item, plus an editor widget for option, bool, spin and button values. Edits flow from the
 * tree's signals and the editors into the property objects. A property reports its changes through
 * PropertyChanged, which queues one Rebuild from the message loop. m_rebuilding silences the tree
 * signals that the rebuild itself raises, and GridTree keeps the two columns filling the width
 * with a draggable divider.
 */
#include "classlib/panes/property_grid.h"
#include "classlib/panes/property_grid_internal.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "classlib/wnd/cwnd_internal.h"

IMPLEMENT_DYNAMIC(CMFCPropertyGridCtrl, CWnd)

namespace {

// The grid's rows. The divider between the name and the value column can be
// dragged with the mouse (the header is usually hidden).
class GridTree : public QTreeWidget {
public:
    explicit GridTree(QWidget* parent) : QTreeWidget(parent)
    {
        // Mouse tracking delivers move events without a pressed button, which is what lets
        // mouseMoveEvent switch to the split cursor over the divider.
        viewport()->setMouseTracking(true);
        // The two columns always share the width: the grid never scrolls sideways.
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The last section does not stretch on its own; FitValueColumn sizes it so that the two
        // sections exactly fill the viewport.
        header()->setStretchLastSection(false);
    }

    // Until the user drags the divider, the name column shows every name of the
    // rows shown, as far as it leaves the values a third of the width. The
    // value column takes the rest.
    void FitNameColumn()
    {
        // Once the user has dragged the divider, the chosen width stays and only the value column
        // is refitted.
        if (!m_dividerDragged) {
            // Example: names needing 150 pixels give 158; a 300-wide viewport gives room 200, so
            // the name column is 158, while a 180-wide one gives room 120, so it is 120. Before
            // the viewport has a width, room is 0 and the names' width is used as it is.
            const int names = sizeHintForColumn(0) + 8;
            const int room = viewport()->width() * 2 / 3;
            header()->resizeSection(0, room > 0 ? std::min(names, room) : names);
        }
        FitValueColumn();
    }

protected:
    bool viewportEvent(QEvent* event) override
    {
        // The viewport also changes width when the vertical scroll bar comes or goes.
        if (event->type() == QEvent::Resize) FitNameColumn();
        return QTreeWidget::viewportEvent(event);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        // A left press in the divider's strip starts a drag and is consumed, so the row under it
        // is not selected.
        if (event->button() == Qt::LeftButton && OnDivider(event->position().toPoint())) {
            m_dragging = true;
            return;
        }
        QTreeWidget::mousePressEvent(event);
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        const QPoint pos = event->position().toPoint();
        if (m_dragging) {
            constexpr int kMinColumn = 16;
            // The divider follows the pointer in content coordinates, clamped so that each column
            // keeps at least 16 pixels. With a 200-wide viewport and the pointer at 190, the name
            // column becomes 184. Below a 32-wide viewport the max keeps the upper bound at 16, so
            // clamp's bounds stay ordered.
            const int width = std::clamp(pos.x() + horizontalOffset(), kMinColumn,
                                         std::max(kMinColumn, viewport()->width() - kMinColumn));
            header()->resizeSection(0, width);
            FitValueColumn();
            // From now on FitNameColumn leaves the name column's width to the user.
            m_dividerDragged = true;
            return;
        }
        // Outside a drag, the cursor shows whether a press here would grab the divider.
        if (OnDivider(pos)) viewport()->setCursor(Qt::SplitHCursor);
        else viewport()->unsetCursor();
        QTreeWidget::mouseMoveEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (m_dragging) {
            // The release that ends a drag is consumed too, so it does not reach the row under the
            // pointer.
            m_dragging = false;
            return;
        }
        QTreeWidget::mouseReleaseEvent(event);
    }

private:
    void FitValueColumn()
    {
        // The value column takes the viewport width minus the name column, but never less than the
        // header's minimum section size; e.g. 300 - 120 = 180.
        header()->resizeSection(1, std::max(header()->minimumSectionSize(), viewport()->width() - header()->sectionSize(0)));
    }

    bool OnDivider(QPoint pos) const
    {
        // The divider's x in viewport coordinates. The hit strip runs from 4 pixels left of it to
        // 1 pixel right, so a divider at 120 is hit for x from 116 to 121.
        const int divider = header()->sectionSize(0) - horizontalOffset();
        return pos.x() >= divider - 4 && pos.x() <= divider + 1;
    }

    bool m_dragging = false;
    bool m_dividerDragged = false;
};

}  // namespace

// The Qt widgets the grid uses after Create. Both stay nullptr before it, which the methods check
// together with WidgetOf(this) before they touch them.
struct CMFCPropertyGridCtrl::Widgets {
    GridTree* tree = nullptr;
    QLabel* description = nullptr;
};

namespace {

// The role, in column 0, that holds the raw pointer of the row's property; PropertyOf reads it
// back.
constexpr int kPropertyRole = Qt::UserRole;

CMFCPropertyGridProperty* PropertyOf(const QTreeWidgetItem* item)
{
    // A null item, or one that has no stored pointer, gives nullptr.
    return item ? static_cast<CMFCPropertyGridProperty*>(item->data(0, kPropertyRole).value<void*>()) : nullptr;
}

// Depth-first in sub-item order. A group adds its descendants and not itself. A non-group is a
// leaf and is not descended into, so group A{x, group B{y}} gives x, y.
void CollectLeaves(CMFCPropertyGridProperty* prop, std::vector<CMFCPropertyGridProperty*>& leaves)
{
    if (!prop->IsGroup()) {
        leaves.push_back(prop);
        return;
    }
    for (int i = 0; i < prop->GetSubItemsCount(); ++i) CollectLeaves(prop->GetSubItem(i), leaves);
}

// Pre-order search, starting with the property itself; when names repeat, the first match in that
// order wins.
CMFCPropertyGridProperty* FindByName(CMFCPropertyGridProperty* prop, const std::string& name)
{
    if (prop->GetName() == name) return prop;
    for (int i = 0; i < prop->GetSubItemsCount(); ++i) {
        if (CMFCPropertyGridProperty* found = FindByName(prop->GetSubItem(i), name)) return found;
    }
    return nullptr;
}

// The value of a property with a button: a colour swatch for colours, the
// text (editable for file names) and the button that opens the dialog or pop-up.
QWidget* MakeButtonEditor(CMFCPropertyGridProperty* prop, QWidget* parent)
{
    auto* row = new QWidget(parent);
    row->setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(2, 0, 0, 0);
    layout->setSpacing(3);
    const QString text = QString::fromStdString(prop->FormatProperty());
    // A colour of -1 stands for the automatic colour, which the swatch then shows instead.
    if (const auto* colour = dynamic_cast<const CMFCPropertyGridColorProperty*>(prop)) {
        const COLORREF c = colour->GetColor() == static_cast<COLORREF>(-1) ? colour->GetAutomaticColor()
                                                                            : colour->GetColor();
        QPixmap swatch(18, 12);
        // Red comes from the low byte, green from bits 8 to 15, and blue from bits 16 to 23.
        swatch.fill(QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                           static_cast<int>((c >> 16) & 0xFF)));
        // The default pen outlines the 18x12 swatch along its last pixel row and column.
        QPainter(&swatch).drawRect(0, 0, 17, 11);
        auto* swatchLabel = new QLabel(row);
        swatchLabel->setPixmap(swatch);
        layout->addWidget(swatchLabel);
    }
    if (dynamic_cast<const CMFCPropertyGridFileProperty*>(prop)) {
        auto* edit = new QLineEdit(text, row);
        edit->setFrame(false);
        // SetValue is called only when the typed text differs from the stored value, so leaving
        // the field unchanged does not set the value again.
        QObject::connect(edit, &QLineEdit::editingFinished, edit, [prop, edit] {
            const std::string typed = edit->text().toStdString();
            if (typed != prop->GetValue().TextValue()) prop->SetValue(COleVariant(typed.c_str()));
        });
        layout->addWidget(edit, 1);
        // Focus given to the row passes on to the line edit; Rebuild relies on this when it sets
        // focus on the rebuilt editor.
        row->setFocusProxy(edit);
    } else {
        layout->addWidget(new QLabel(text, row), 1);
    }
    auto* button = new QToolButton(row);
    // A colour property's button opens the pop-up and shows a down arrow; the others open a dialog
    // and show an ellipsis.
    if (dynamic_cast<const CMFCPropertyGridColorProperty*>(prop)) button->setArrowType(Qt::DownArrow);
    else button->setText(QStringLiteral("..."));
    button->setFixedWidth(20);
    // Later, from the message loop: a dialog must not run inside the row that its result replaces.
    QObject::connect(button, &QToolButton::clicked, row, [prop, row, parent] {
        // The point just below the row's bottom-left corner, in the coordinates of the tree's
        // parent widget, is where the colour pop-up opens.
        const QPoint at = row->mapTo(parent->parentWidget(), QPoint(0, row->height()));
        QMetaObject::invokeMethod(parent, [prop, at] { prop->OnClickButton(CPoint(at.x(), at.y())); },
                                  Qt::QueuedConnection);
    });
    layout->addWidget(button);
    return row;
}

// The editor of a property's value, when the value column is not edited as plain text.
QWidget* MakeEditor(CMFCPropertyGridProperty* prop, QWidget* parent)
{
    const COleVariant& value = prop->GetValue();
    // Options and bool values both get a combo box. A bool lists True and False and can never be
    // typed into; an option list can be typed into when the property allows editing.
    if (prop->GetOptionCount() > 0 || value.IsBool()) {
        auto* combo = new QComboBox(parent);
        if (value.IsBool()) {
            combo->addItems({QStringLiteral("True"), QStringLiteral("False")});
        } else {
            for (int i = 0; i < prop->GetOptionCount(); ++i) combo->addItem(QString::fromStdString(prop->GetOption(i)));
        }
        combo->setEditable(!value.IsBool() && prop->IsAllowEdit());
        // The text is set before the signal is connected, so the initial selection does not write
        // back to the property.
        combo->setCurrentText(QString::fromStdString(prop->FormatProperty()));
        QObject::connect(combo, &QComboBox::currentTextChanged, combo, [prop, isBool = value.IsBool()](const QString& text) {
            // For a bool, only the exact text True gives true. Any other combo's text is stored as
            // a string, so typed text that matches no option is kept as it is.
            if (isBool) prop->SetValue(COleVariant(text == QStringLiteral("True")));
            else prop->SetValue(COleVariant(text.toStdString().c_str()));
        });
        return combo;
    }
    // A spin control on a value that is not a long falls through to the button check. Without a
    // button, the row then has no editor, and Rebuild's flags leave it not editable in place.
    if (value.IsLong() && prop->HasSpinControl()) {
        auto* spin = new QSpinBox(parent);
        // The spin box keeps typed and stepped values inside the range.
        spin->setRange(prop->GetSpinMin(), prop->GetSpinMax());
        // The value is taken when typing ends (Enter, focus leaving), not at every digit.
        spin->setKeyboardTracking(false);
        // A value outside the range is shown clamped. Since the connection comes after this line,
        // the clamped value is not written back until the user changes it.
        spin->setValue(value.LongValue());
        QObject::connect(spin, &QSpinBox::valueChanged, spin, [prop](int v) { prop->SetValue(COleVariant(static_cast<long>(v))); });
        return spin;
    }
    if (prop->HasButton()) return MakeButtonEditor(prop, parent);
    // No editor: the value column shows the item's own text, and Rebuild decides whether it can be
    // edited in place.
    return nullptr;
}

}  // namespace

// m_widgets exists from construction on, so it is never null; the widgets it points to appear in
// Create.
CMFCPropertyGridCtrl::CMFCPropertyGridCtrl() : m_widgets(std::make_unique<Widgets>()) {}

CMFCPropertyGridCtrl::~CMFCPropertyGridCtrl()
{
    // The widgets go first: their editors point at the properties.
    DestroyWindow();
}

BOOL CMFCPropertyGridCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    QWidget* parent = ClientWidgetOf(pParentWnd);
    // Fails if the grid already has a window or the parent has no client widget.
    if (WidgetOf(this) || !parent) return FALSE;
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* tree = new GridTree(box);
    tree->setColumnCount(2);
    // Interactive mode lets resizeSection, from code or from a drag, set the name column's width.
    tree->header()->setSectionResizeMode(0, QHeaderView::Interactive);
    tree->setHeaderLabels({QString::fromStdString(m_strLeftColumn), QString::fromStdString(m_strRightColumn)});
    auto* description = new QLabel(box);
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The margin enters the minimum height below: with a 16-pixel line spacing it is 3 * 16 + 2 *
    // 3 = 54.
    description->setMargin(3);
    // Room for the name and two lines even while nothing is selected, so that
    // the rows above do not jump when a selection comes or goes.
    description->setMinimumHeight(3 * description->fontMetrics().lineSpacing() + 2 * description->margin());
    description->setVisible(false);
    layout->addWidget(tree, 1);
    layout->addWidget(description);
    // Width and height are right minus left and bottom minus top; e.g. (10, 10, 210, 110) gives
    // 200 by 100.
    box->setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    box->setVisible((dwStyle & WS_VISIBLE) != 0);
    m_widgets->tree = tree;
    m_widgets->description = description;

    // Shows the name, a line break and the description of the new current row; with no current row
    // the text is empty.
    QObject::connect(tree, &QTreeWidget::currentItemChanged, box, [this](QTreeWidgetItem* item) {
        const CMFCPropertyGridProperty* prop = PropertyOf(item);
        m_widgets->description->setText(prop ? QString::fromStdString(prop->GetName() + "\n" + prop->GetDescription())
                                             : QString());
    });
    QObject::connect(tree, &QTreeWidget::itemExpanded, box, [this](QTreeWidgetItem* item) {
        // The user's expanding and collapsing is stored on the property, so the next Rebuild
        // restores it.
        if (!m_rebuilding) PropertyOf(item)->Expand(TRUE);
    });
    QObject::connect(tree, &QTreeWidget::itemCollapsed, box, [this](QTreeWidgetItem* item) {
        if (!m_rebuilding) PropertyOf(item)->Expand(FALSE);
    });
    QObject::connect(tree, &QTreeWidget::itemChanged, box, [this](QTreeWidgetItem* item, int column) {
        CMFCPropertyGridProperty* prop = PropertyOf(item);
        // Only column-1 edits of a property's row outside a rebuild are taken. Setting up items
        // during a rebuild raises itemChanged as well.
        if (m_rebuilding || column != 1 || !prop) return;
        const std::string text = item->text(1).toStdString();
        // A long value takes the text only if it parses as a whole number. Otherwise Rebuild puts
        // the stored value's text back, so typing 12a reverts.
        if (prop->GetValue().IsLong()) {
            bool ok = false;
            const long v = item->text(1).toLong(&ok);
            if (ok) prop->SetValue(COleVariant(v));
            else Rebuild();
        } else {
            // Any other plain-text value is stored as a string; bool and option values never reach
            // this point because their rows are not editable in place.
            prop->SetValue(COleVariant(text.c_str()));
        }
    });
    SetDlgCtrlID(static_cast<int>(nID));
    // Attach makes the container the grid's window, which WidgetOf(this) reads from then on.
    // Rebuild returns early without it, so Rebuild has to come last.
    Attach(HwndOf(box));
    Rebuild();
    return TRUE;
}

void CMFCPropertyGridCtrl::EnableHeaderCtrl(BOOL bEnable, const char* lpszLeftColumn, const char* lpszRightColumn)
{
    m_bHeaderCtrl = bEnable;
    // Null column texts become empty labels.
    m_strLeftColumn = lpszLeftColumn ? lpszLeftColumn : "";
    m_strRightColumn = lpszRightColumn ? lpszRightColumn : "";
    // Before Create only the fields change, and Create takes the labels from them.
    if (m_widgets->tree && WidgetOf(this)) {
        m_widgets->tree->setHeaderLabels({QString::fromStdString(m_strLeftColumn), QString::fromStdString(m_strRightColumn)});
        m_widgets->tree->setHeaderHidden(!bEnable);
    }
}

void CMFCPropertyGridCtrl::EnableDescriptionArea(BOOL bEnable)
{
    m_bDescriptionArea = bEnable;
    if (m_widgets->description && WidgetOf(this)) m_widgets->description->setVisible(bEnable != FALSE);
}

void CMFCPropertyGridCtrl::SetVSDotNetLook(BOOL bSet)
{
    m_bVSDotNetLook = bSet;
    // The look is drawn as alternating row colours.
    if (m_widgets->tree && WidgetOf(this)) m_widgets->tree->setAlternatingRowColors(bSet != FALSE);
}

void CMFCPropertyGridCtrl::MarkModifiedProperties(BOOL bMark, BOOL bRedraw)
{
    m_bMarkModified = bMark;
    // Without bRedraw, the bold marks change at the next Rebuild.
    if (bRedraw) Rebuild();
}

int CMFCPropertyGridCtrl::AddProperty(CMFCPropertyGridProperty* pProp, BOOL bRedraw, BOOL)
{
    // The grid takes ownership through a unique_ptr. A null property returns -1 and is not stored.
    if (!pProp) return -1;
    // Lets the property find its grid; its dialogs use GetOwnerGrid to get their parent widget.
    pProp->SetOwnerGrid(this);
    m_props.emplace_back(pProp);
    if (bRedraw) Rebuild();
    // The index among top-level properties, so the third property added returns 2.
    return GetPropertyCount() - 1;
}

void CMFCPropertyGridCtrl::ExpandAll(BOOL bExpand)
{
    // Each top-level property sets the state through its whole subtree, and then one Rebuild shows
    // the result.
    for (const auto& prop : m_props) prop->ExpandDeep(bExpand);
    Rebuild();
}

void CMFCPropertyGridCtrl::SetAlphabeticMode(BOOL bSet)
{
    m_bAlphabeticMode = bSet;
    // The grid is rebuilt even when the mode does not change.
    Rebuild();
}

CMFCPropertyGridProperty* CMFCPropertyGridCtrl::GetProperty(int nIndex) const
{
    // Out-of-range indexes give nullptr; only top-level properties are indexed.
    return nIndex >= 0 && nIndex < GetPropertyCount() ? m_props[static_cast<std::size_t>(nIndex)].get() : nullptr;
}

CMFCPropertyGridProperty* CMFCPropertyGridCtrl::FindItemByName(const std::string& name) const
{
    // Searches the top-level properties in the order they were added, each through its own
    // subtree; the first match wins.
    for (const auto& prop : m_props) {
        if (CMFCPropertyGridProperty* found = FindByName(prop.get(), name)) return found;
    }
    return nullptr;
}

void CMFCPropertyGridCtrl::PropertyChanged()
{
    // Later, from the message loop: the change may come from an editor or an
    // item that the rebuild replaces.
    QWidget* widget = WidgetOf(this);
    // Several changes before the queued call lead to one rebuild. A change reported while a
    // rebuild runs, or before the grid has a window, queues nothing.
    if (m_rebuilding || m_rebuildPending || !widget) return;
    m_rebuildPending = true;
    // The grid's widget is the call's context. If that widget is destroyed before the loop runs
    // the call, Qt drops the call.
    QMetaObject::invokeMethod(
        widget,
        [this] {
            m_rebuildPending = false;
            Rebuild();
        },
        Qt::QueuedConnection);
}

void CMFCPropertyGridCtrl::Rebuild()
{
    GridTree* tree = m_widgets->tree;
    if (!tree || !WidgetOf(this)) return;
    m_rebuilding = true;
    // The current row is remembered by its property's pointer because clear() deletes the items;
    // the new item of the same property becomes current again.
    const CMFCPropertyGridProperty* current = PropertyOf(tree->currentItem());
    // The editor being used goes with the rows; its successor takes the keyboard focus.
    const CMFCPropertyGridProperty* focused = nullptr;
    // Looks for the property whose editor holds the keyboard focus, but only when the focus is
    // inside the tree. It compares each row's value-column widget with the focus widget and its
    // ancestors.
    if (const QWidget* focus = QApplication::focusWidget(); focus && tree->isAncestorOf(focus)) {
        for (QTreeWidgetItemIterator it(tree); *it && !focused; ++it) {
            const QWidget* editor = tree->itemWidget(*it, 1);
            if (editor && (editor == focus || editor->isAncestorOf(focus))) focused = PropertyOf(*it);
        }
    }
    // clear() deletes every item together with its item widget, including any editor that was just
    // in use.
    tree->clear();
    // Every row is as high as the tallest value editor, so rows with and
    // without an editor line up evenly.
    int rowHeight = 0;
    {
        // These editors exist only to be measured and are destroyed at the end of the block.
        QComboBox combo(tree);
        QSpinBox spin(tree);
        rowHeight = std::max(combo.sizeHint().height(), spin.sizeHint().height());
    }
    QTreeWidgetItem* currentItem = nullptr;
    const std::function<void(CMFCPropertyGridProperty*, QTreeWidgetItem*)> add = [&](CMFCPropertyGridProperty* prop,
                                                                                     QTreeWidgetItem* parent) {
        auto* item = new QTreeWidgetItem({QString::fromStdString(prop->GetName()),
                                          QString::fromStdString(prop->FormatProperty())});
        item->setData(0, kPropertyRole, QVariant::fromValue<void*>(prop));
        // Only column 1 gets the height, and the row takes the tallest of its columns' hints.
        item->setSizeHint(1, QSize(0, rowHeight));
        if (parent) parent->addChild(item);
        else tree->addTopLevelItem(item);
        if (prop == current) currentItem = item;
        // Every row is selectable. Enabled and editable depend on the property.
        Qt::ItemFlags flags = Qt::ItemIsSelectable;
        if (prop->IsEnabled()) flags |= Qt::ItemIsEnabled;
        // Plain text means the value column has no editor widget: not a group, no options, not a
        // bool, no spin control and no button. Only such rows can be edited in place.
        const bool plainText = !prop->IsGroup() && prop->GetOptionCount() == 0 && !prop->GetValue().IsBool() &&
                               !prop->HasSpinControl() && !prop->HasButton();
        if (plainText && prop->IsEnabled() && prop->IsAllowEdit()) flags |= Qt::ItemIsEditable;
        // A disabled property is drawn with the palette's disabled colours, name and value.
        item->setFlags(flags);
        // A value is bold only while marking is on and the property reports itself modified.
        const bool bold = m_bMarkModified && prop->IsModified();
        if (bold) {
            QFont font = tree->font();
            font.setBold(true);
            item->setFont(1, font);
        }
        // Groups and disabled properties get no editor widget, so their value shows as the item's
        // text.
        if (!prop->IsGroup() && prop->IsEnabled()) {
            if (QWidget* editor = MakeEditor(prop, tree)) {
                if (bold) {
                    // Only the weight is set: the rest follows the grid's font.
                    QFont weight;
                    weight.setBold(true);
                    editor->setFont(weight);
                }
                tree->setItemWidget(item, 1, editor);
            }
        }
        // Sub-items are added under this item recursively. In alphabetical mode a leaf is a
        // non-group, and its sub-items still appear under it.
        for (int i = 0; i < prop->GetSubItemsCount(); ++i) add(prop->GetSubItem(i), item);
        // Set after the children exist. The expanded and collapsed signals this raises are ignored
        // while m_rebuilding is set.
        item->setExpanded(prop->IsGroup() && prop->IsExpanded());
    };
    if (m_bAlphabeticMode) {
        std::vector<CMFCPropertyGridProperty*> leaves;
        for (const auto& prop : m_props) CollectLeaves(prop.get(), leaves);
        // Names compare as std::string bytes, so the order is case-sensitive ("Zeta" comes before
        // "alpha"). The stable sort keeps equal names in the order they were collected.
        std::stable_sort(leaves.begin(), leaves.end(),
                         [](const auto* a, const auto* b) { return a->GetName() < b->GetName(); });
        for (CMFCPropertyGridProperty* leaf : leaves) add(leaf, nullptr);
    } else {
        for (const auto& prop : m_props) add(prop.get(), nullptr);
    }
    // Selects the same property again if it still has a row; in alphabetical mode a selected group
    // has none.
    if (currentItem) tree->setCurrentItem(currentItem);
    // The column is fitted once the rows exist, so sizeHintForColumn measures the names now shown.
    tree->FitNameColumn();
    if (focused) {
        // Focus returns to the new editor of the property that had it, looked up by pointer among
        // the rebuilt rows.
        if (QWidget* editor = PropertyGridInternal::ValueEditor(*this, focused)) editor->setFocus(Qt::OtherFocusReason);
    }
    m_rebuilding = false;
}

std::vector<CMFCPropertyGridCtrl::ShownRow> CMFCPropertyGridCtrl::GetShownRows() const
{
    std::vector<ShownRow> rows;
    const QTreeWidget* tree = m_widgets->tree;
    if (!tree || !WidgetOf(this)) return rows;
    const std::function<void(const QTreeWidgetItem*, int)> walk = [&](const QTreeWidgetItem* item, int depth) {
        // The const_cast is there only because itemWidget takes a non-const item.
        const QWidget* editor = item->treeWidget()->itemWidget(const_cast<QTreeWidgetItem*>(item), 1);
        // Rows with an editor report the editor's font weight, the others report the item's
        // column-1 font.
        const bool bold = editor ? editor->font().bold() : item->font(1).bold();
        rows.push_back({item->text(0).toStdString(), item->text(1).toStdString(), depth, bold});
        // Children of a collapsed row are not listed. Depth starts at 0 for top-level rows, so a
        // group gives 0 and its property gives 1.
        if (!item->isExpanded()) return;
        for (int i = 0; i < item->childCount(); ++i) walk(item->child(i), depth + 1);
    };
    for (int i = 0; i < tree->topLevelItemCount(); ++i) walk(tree->topLevelItem(i), 0);
    return rows;
}

void CMFCPropertyGridCtrl::SetCurSel(CMFCPropertyGridProperty* pProp)
{
    QTreeWidget* tree = m_widgets->tree;
    if (!tree || !WidgetOf(this)) return;
    // Walks every item, collapsed ones included; if pProp has no row, the selection stays as it
    // is.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if (PropertyOf(*it) == pProp) {
            tree->setCurrentItem(*it);
            return;
        }
    }
}

std::string CMFCPropertyGridCtrl::GetDescriptionText() const
{
    // Empty before Create.
    return m_widgets->description && WidgetOf(this) ? m_widgets->description->text().toStdString() : std::string();
}

int CMFCPropertyGridCtrl::GetLeftColumnWidth() const
{
    // 0 before Create.
    return m_widgets->tree && WidgetOf(this) ? m_widgets->tree->header()->sectionSize(0) : 0;
}

QWidget* PropertyGridInternal::ValueEditor(const CMFCPropertyGridCtrl& grid, const CMFCPropertyGridProperty* pProp)
{
    QTreeWidget* tree = grid.m_widgets->tree;
    if (!tree || !WidgetOf(grid)) return nullptr;
    // Returns column 1's widget of pProp's row. It is nullptr for plain-text rows, for a property
    // without a row, and before Create.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if (PropertyOf(*it) == pProp) return tree->itemWidget(*it, 1);
    }
    return nullptr;
}
