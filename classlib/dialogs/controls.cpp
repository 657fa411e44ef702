/*
 * Wraps the Qt widgets behind dialog controls. Each method fetches the wrapper's widget through
 * WidgetOf and casts it to the Qt type that kind of control uses. If the widget is missing or of
 * another type, the method returns that kind's error value (CB_ERR, LB_ERR, FALSE or 0) or does
 * nothing. Combo boxes work through SimpleComboWidget's edit field and list, and list boxes
 * through a QListWidget. Both kinds search with the shared FindPrefix and select through their own
 * SetCurSel.
 */
#include "classlib/dialogs/controls.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>

#include "classlib/dialogs/dialog_widgets.h"
#include "classlib/res/dialog_template.h"
#include "classlib/wnd/context_menu.h"
#include "classlib/wnd/cwnd_internal.h"

IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CScrollBar, CWnd)

namespace {

template <typename Widget>
Widget* As(const CWnd* wnd)
{
    // A dynamic_cast of a null pointer yields null, so a wrapper without a widget and a widget of
    // another type both come back as nullptr.
    return dynamic_cast<Widget*>(WidgetOf(wnd));
}

// First item after nStartAfter that begins with text, ignoring case, searching
// to the end and then from the top; -1 when none does.
int FindPrefix(const QListWidget* list, int nStartAfter, const std::string& text)
{
    const QString prefix = QString::fromStdString(text);
    const int count = list->count();
    // i runs from 1 to count, so each item is tried once and nStartAfter itself comes last: with
    // count 3 and nStartAfter 1 the order is 2, 0, 1. An empty list skips the loop and gives -1.
    for (int i = 1; i <= count; ++i) {
        const int index = (nStartAfter + i) % count;
        // Only a nStartAfter below -1 makes the sum negative; those indexes are passed over.
        if (index < 0) continue;
        if (list->item(index)->text().startsWith(prefix, Qt::CaseInsensitive)) return index;
    }
    return -1;
}

class ListWidget : public QListWidget {
public:
    ListWidget(CListBox* list, QWidget* parent) : QListWidget(parent), m_list(list) {}

protected:
    // Hands the Qt event to AfxSendContextMenu with the list box given as both window arguments.
    void contextMenuEvent(QContextMenuEvent* event) override { AfxSendContextMenu(*m_list, *m_list, *event); }

private:
    CListBox* m_list;
};

}  // namespace

int CButton::GetCheck() const
{
    const auto* button = As<QAbstractButton>(this);
    return button && button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CButton::SetCheck(int nCheck)
{
    if (auto* button = As<QAbstractButton>(this)) button->setChecked(nCheck == BST_CHECKED);
}

BOOL CEdit::SetReadOnly(BOOL bReadOnly)
{
    auto* edit = As<QLineEdit>(this);
    if (!edit) return FALSE;
    SetEditReadOnly(edit, bReadOnly != FALSE);
    return TRUE;
}

void CEdit::SetSel(int nStartChar, int nEndChar)
{
    auto* edit = As<QLineEdit>(this);
    if (!edit) return;
    const int length = static_cast<int>(edit->text().size());
    // An end outside 0..length means the end of the text, and start is kept within 0..end. For
    // "abcde", SetSel(2, -1) selects "cde" and SetSel(7, 3) gives an empty selection at 3.
    const int end = nEndChar < 0 || nEndChar > length ? length : nEndChar;
    const int start = nStartChar < 0 ? 0 : nStartChar > end ? end : nStartChar;
    edit->setSelection(start, end - start);
}

int CComboBox::AddString(const std::string& text)
{
    auto* combo = As<SimpleComboWidget>(this);
    return combo ? combo->AddItem(QString::fromStdString(text)) : CB_ERR;
}

int CComboBox::GetCount() const
{
    const auto* combo = As<SimpleComboWidget>(this);
    return combo ? combo->List()->count() : CB_ERR;
}

int CComboBox::GetCurSel() const
{
    const auto* combo = As<SimpleComboWidget>(this);
    // A current row can stay set while nothing is selected, so an actual selection is required
    // before the row counts.
    if (!combo || combo->List()->selectedItems().isEmpty()) return CB_ERR;
    return combo->List()->currentRow();
}

int CComboBox::SetCurSel(int nSelect)
{
    auto* combo = As<SimpleComboWidget>(this);
    if (!combo) return CB_ERR;
    // Select(-1) clears the selection but leaves the edit field's text as it was.
    if (nSelect < 0 || nSelect >= combo->List()->count()) {
        combo->Select(-1);
        return CB_ERR;
    }
    combo->Select(nSelect);
    return nSelect;
}

void CComboBox::GetLBText(int nIndex, std::string& text) const
{
    const auto* combo = As<SimpleComboWidget>(this);
    if (!combo || nIndex < 0 || nIndex >= combo->List()->count()) return;
    text = combo->List()->item(nIndex)->text().toStdString();
}

int CComboBox::FindString(int nStartAfter, const std::string& text) const
{
    const auto* combo = As<SimpleComboWidget>(this);
    return combo ? FindPrefix(combo->List(), nStartAfter, text) : CB_ERR;
}

int CComboBox::SelectString(int nStartAfter, const std::string& text)
{
    const int index = FindString(nStartAfter, text);
    // On a match SetCurSel returns the found index; with no match nothing is touched.
    return index == CB_ERR ? CB_ERR : SetCurSel(index);
}

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    QWidget* parent = ClientWidgetOf(pParentWnd);
    // Refuses a wrapper that already has a widget, and a parent that has no client widget.
    if (WidgetOf(this) || !parent) return FALSE;
    WatchContextMenuKeys();
    auto* widget = new ListWidget(this, parent);
    // A scroll bar shows only when its style bit is set, and then only as needed.
    widget->setHorizontalScrollBarPolicy((dwStyle & WS_HSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    widget->setVerticalScrollBarPolicy((dwStyle & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // RECT holds edges, so the size is right minus left by bottom minus top.
    widget->setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    widget->setVisible((dwStyle & WS_VISIBLE) != 0);
    SetHorizontalExtent(0);
    SetDlgCtrlID(static_cast<int>(nID));
    Attach(HwndOf(widget));
    return TRUE;
}

int CListBox::AddString(const std::string& text)
{
    const auto* list = As<QListWidget>(this);
    if (!list) return LB_ERR;
    int index = list->count();
    if (m_sorted) {
        // Before the first entry that sorts after the text, letter case aside.
        const QString string = QString::fromStdString(text);
        index = 0;
        // Because the test is <= 0, the new text goes after entries that compare equal ignoring
        // case: adding "banana" to "apple", "Banana", "cherry" inserts it at index 2.
        while (index < list->count() &&
               QString::compare(list->item(index)->text(), string, Qt::CaseInsensitive) <= 0) {
            ++index;
        }
    }
    return InsertString(index, text);
}

int CListBox::InsertString(int nIndex, const std::string& text)
{
    auto* list = As<QListWidget>(this);
    // -1 appends. Any other index must lie in 0..count, and count itself also appends.
    if (!list || nIndex < -1 || nIndex > list->count()) return LB_ERR;
    const int row = nIndex == -1 ? list->count() : nIndex;
    list->insertItem(row, QString::fromStdString(text));
    return row;
}

int CListBox::GetCount() const
{
    const auto* list = As<QListWidget>(this);
    return list ? list->count() : LB_ERR;
}

int CListBox::GetCurSel() const
{
    const auto* list = As<QListWidget>(this);
    if (!list || list->selectedItems().isEmpty()) return LB_ERR;
    return list->currentRow();
}

int CListBox::SetCurSel(int nSelect)
{
    auto* list = As<QListWidget>(this);
    if (!list) return LB_ERR;
    if (nSelect < 0 || nSelect >= list->count()) {
        // Clears both the current row and the selection, so GetCurSel then gives LB_ERR.
        list->setCurrentRow(-1);
        list->clearSelection();
        return LB_ERR;
    }
    list->setCurrentRow(nSelect);
    return nSelect;
}

void CListBox::GetText(int nIndex, std::string& text) const
{
    const auto* list = As<QListWidget>(this);
    if (!list || nIndex < 0 || nIndex >= list->count()) return;
    text = list->item(nIndex)->text().toStdString();
}

int CListBox::FindString(int nStartAfter, const std::string& text) const
{
    const auto* list = As<QListWidget>(this);
    return list ? FindPrefix(list, nStartAfter, text) : LB_ERR;
}

int CListBox::SelectString(int nStartAfter, const std::string& text)
{
    const int index = FindString(nStartAfter, text);
    return index == LB_ERR ? LB_ERR : SetCurSel(index);
}

void CScrollBar::SetScrollRange(int nMinPos, int nMaxPos, BOOL)
{
    if (auto* bar = As<QScrollBar>(this)) bar->setRange(nMinPos, nMaxPos);
}

void CScrollBar::GetScrollRange(int* lpMinPos, int* lpMaxPos) const
{
    // Without a bar widget, both ends read as 0.
    const auto* bar = As<QScrollBar>(this);
    *lpMinPos = bar ? bar->minimum() : 0;
    *lpMaxPos = bar ? bar->maximum() : 0;
}

int CScrollBar::SetScrollPos(int nPos, BOOL)
{
    auto* bar = As<QScrollBar>(this);
    if (!bar) return 0;
    // The old value is taken before setValue, so the caller gets the previous position even when
    // the new one is clamped.
    const int previous = bar->value();
    bar->setValue(nPos);  // kept within the range
    return previous;
}

int CScrollBar::GetScrollPos() const
{
    const auto* bar = As<QScrollBar>(this);
    return bar ? bar->value() : 0;
}
