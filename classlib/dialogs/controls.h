#pragma once

#include <string>

#include "classlib/wnd/cwnd.h"

// The dialog controls that programs fetch by id with GetDlgItem. Their window
// text (SetWindowText, GetWindowText) is the control's text: an edit's
// content, a button's or static's label, a combo box's edit field.

constexpr int BST_UNCHECKED = 0;
constexpr int BST_CHECKED = 1;
constexpr int CB_ERR = -1;
constexpr int LB_ERR = -1;

class CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)
public:
    int GetCheck() const;
    void SetCheck(int nCheck);
};

class CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)
};

class CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)
public:
    BOOL SetReadOnly(BOOL bReadOnly = TRUE);
    // Selects characters start..end-1; end -1 selects to the end of the text.
    void SetSel(int nStartChar, int nEndChar);
};

// A simple combo box: an edit field above an always-visible list.
class CComboBox : public CWnd {
    DECLARE_DYNAMIC(CComboBox)
public:
    // Adds a list item (in sorted place when the box sorts); its index.
    int AddString(const std::string& text);
    int GetCount() const;
    int GetCurSel() const;
    // Selects item nSelect (-1: none) and shows its text in the edit field.
    int SetCurSel(int nSelect);
    void GetLBText(int nIndex, std::string& text) const;
    // First item after nStartAfter (-1: from the top) that begins with text,
    // ignoring case; CB_ERR when there is none.
    int FindString(int nStartAfter, const std::string& text) const;
    // Selects the item FindString gives; CB_ERR (and no change) when there is none.
    int SelectString(int nStartAfter, const std::string& text);
};

class CListBox : public CWnd {
    DECLARE_DYNAMIC(CListBox)
public:
    explicit CListBox(bool sorted = false) : m_sorted(sorted) {}

    // Creates the list as a child window (outside a dialog template); its
    // context-menu requests reach the list itself as WM_CONTEXTMENU.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // The width in pixels the list can be scrolled across.
    void SetHorizontalExtent(int cxExtent) { m_horizontalExtent = cxExtent; }
    int GetHorizontalExtent() const { return m_horizontalExtent; }

    // Adds at the sorted place in a list with the sort style, else at the end.
    int AddString(const std::string& text);
    // Inserts at nIndex (-1: at the end), whatever the sort style.
    int InsertString(int nIndex, const std::string& text);
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int nSelect);
    void GetText(int nIndex, std::string& text) const;
    int FindString(int nStartAfter, const std::string& text) const;
    int SelectString(int nStartAfter, const std::string& text);

private:
    bool m_sorted;
    int m_horizontalExtent = 0;
};

// A horizontal scroll-bar control. Its actions reach the dialog as WM_HSCROLL.
class CScrollBar : public CWnd {
    DECLARE_DYNAMIC(CScrollBar)
public:
    void SetScrollRange(int nMinPos, int nMaxPos, BOOL bRedraw = TRUE);
    void GetScrollRange(int* lpMinPos, int* lpMaxPos) const;
    // A position outside the range is kept at the nearer end. Returns the previous position.
    int SetScrollPos(int nPos, BOOL bRedraw = TRUE);
    int GetScrollPos() const;
};
