#pragma once

#include <string>

#include "classlib/panes/window_styles.h"
#include "classlib/wnd/cwnd.h"

// Combo-box styles.
constexpr DWORD CBS_DROPDOWNLIST = 0x0003;

// A combo box created as a child window: with CBS_DROPDOWNLIST a selection
// field over a list that drops down; with CBS_SORT its items are kept sorted.
class CPaneComboBox : public CWnd {
    DECLARE_DYNAMIC(CPaneComboBox)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // The item's index, -1 without a window.
    int AddString(const char* lpszString);
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int nSelect);
    void GetLBText(int nIndex, std::string& text) const;
    DWORD GetStyle() const { return m_dwStyle; }

private:
    DWORD m_dwStyle = 0;
};
