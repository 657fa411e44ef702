#include "classlib/panes/pane_combo.h"

#include <QComboBox>

#include "classlib/panes/child_parent.h"

IMPLEMENT_DYNAMIC(CPaneComboBox, CWnd)

BOOL CPaneComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    QWidget* parent = AfxChildParentWidget(pParentWnd);
    if (GetWidget() || !parent) return FALSE;
    auto* combo = new QComboBox(parent);
    combo->setEditable((dwStyle & 0x3) != CBS_DROPDOWNLIST);
    combo->setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    combo->setVisible((dwStyle & WS_VISIBLE) != 0);
    m_dwStyle = dwStyle;
    m_nID = nID;
    AttachWidget(combo);
    return TRUE;
}

int CPaneComboBox::AddString(const char* lpszString)
{
    auto* combo = static_cast<QComboBox*>(GetWidget());
    if (!combo) return -1;
    const QString text = QString::fromUtf8(lpszString ? lpszString : "");
    int index = combo->count();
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
    const auto* combo = static_cast<QComboBox*>(GetWidget());
    return combo ? combo->count() : -1;
}

int CPaneComboBox::GetCurSel() const
{
    const auto* combo = static_cast<QComboBox*>(GetWidget());
    return combo ? combo->currentIndex() : -1;
}

int CPaneComboBox::SetCurSel(int nSelect)
{
    auto* combo = static_cast<QComboBox*>(GetWidget());
    if (!combo || nSelect < -1 || nSelect >= combo->count()) return -1;
    combo->setCurrentIndex(nSelect);
    return nSelect;
}

void CPaneComboBox::GetLBText(int nIndex, std::string& text) const
{
    const auto* combo = static_cast<QComboBox*>(GetWidget());
    text = combo && nIndex >= 0 && nIndex < combo->count() ? combo->itemText(nIndex).toStdString() : std::string();
}
