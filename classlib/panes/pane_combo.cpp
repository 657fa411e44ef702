/*
 * Creates pane combo boxes as Qt combo boxes and maps the index-based calls onto them, keeping
 * items in case-insensitive order when CBS_SORT is set. A drop-down list gets a non-editable combo
 * held to its field height; the other styles get an editable one.
 */
#include "classlib/panes/pane_combo.h"

#include <QComboBox>
#include <QEvent>

#include "classlib/wnd/cwnd_internal.h"

IMPLEMENT_DYNAMIC(CPaneComboBox, CWnd)

namespace {

// A combo box whose window is as high as its selection field: the height given
// when it is placed counts the list that drops down.
class FieldHeightCombo : public QComboBox {
public:
    // The height is fixed from the start and fixed again whenever a font or style change alters
    // the field's size hint.
    explicit FieldHeightCombo(QWidget* parent) : QComboBox(parent) { KeepFieldHeight(); }

protected:
    void changeEvent(QEvent* event) override
    {
        QComboBox::changeEvent(event);
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) KeepFieldHeight();
    }

private:
    void KeepFieldHeight() { setFixedHeight(sizeHint().height()); }
};

}  // namespace

BOOL CPaneComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    QWidget* parent = ClientWidgetOf(pParentWnd);
    if (WidgetOf(this) || !parent) return FALSE;
    // The low two style bits pick the kind, and only their value 3 counts as a drop-down list.
    const bool dropDownList = (dwStyle & 0x3) == CBS_DROPDOWNLIST;
    auto* combo = dropDownList ? new FieldHeightCombo(parent) : new QComboBox(parent);
    combo->setEditable(!dropDownList);
    // For drop-down lists the fixed height overrides the rect's height, which counts the dropped
    // list.
    combo->setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    combo->setVisible((dwStyle & WS_VISIBLE) != 0);
    m_dwStyle = dwStyle;
    SetDlgCtrlID(static_cast<int>(nID));
    Attach(HwndOf(combo));
    return TRUE;
}

int CPaneComboBox::AddString(const char* lpszString)
{
    auto* combo = static_cast<QComboBox*>(WidgetOf(this));
    if (!combo) return -1;
    const QString text = QString::fromUtf8(lpszString ? lpszString : "");
    int index = combo->count();
    // A sorted insert goes after every item that compares equal or less, ignoring case, so equal
    // texts keep the order they were added in. For example, adding "b" to "A", "B", "c" gives
    // index 2.
    if (m_dwStyle & CBS_SORT) {
        index = 0;
        while (index < combo->count() && QString::compare(combo->itemText(index), text, Qt::CaseInsensitive) <= 0) ++index;
    }
    combo->insertItem(index, text);
    // Adding keeps the selection as it was (none at first).
    if (combo->count() == 1) combo->setCurrentIndex(-1);
    return index;
}

int CPaneComboBox::GetCount() const
{
    const auto* combo = static_cast<QComboBox*>(WidgetOf(this));
    return combo ? combo->count() : -1;
}

int CPaneComboBox::GetCurSel() const
{
    const auto* combo = static_cast<QComboBox*>(WidgetOf(this));
    return combo ? combo->currentIndex() : -1;
}

int CPaneComboBox::SetCurSel(int nSelect)
{
    auto* combo = static_cast<QComboBox*>(WidgetOf(this));
    // -1 is accepted and clears the selection; an out-of-range index returns -1 and changes
    // nothing.
    if (!combo || nSelect < -1 || nSelect >= combo->count()) return -1;
    combo->setCurrentIndex(nSelect);
    return nSelect;
}

void CPaneComboBox::GetLBText(int nIndex, std::string& text) const
{
    const auto* combo = static_cast<QComboBox*>(WidgetOf(this));
    // A bad index or a missing window yields an empty string.
    text = combo && nIndex >= 0 && nIndex < combo->count() ? combo->itemText(nIndex).toStdString() : std::string();
}
