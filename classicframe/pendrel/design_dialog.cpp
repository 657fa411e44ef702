/*
 * The pendrel design dialog and the functions that fill it and read it back. Data exchange moves
 * the order, the Kaiser alpha and the window and filter radio choices between controls and
 * members, and refuses orders outside 2..148. The two scroll bars step the order and alpha edits
 * through a shared helper. The window radio buttons make the alpha edit read-only unless Kaiser is
 * chosen. LoadDesignDialog runs before DoModal and TakeDesignDialog after OK.
 */
#include "classicframe/pendrel/design_dialog.h"

#include <cstdio>

#include "classlib/dialogs/ddx.h"
#include "classlib/dialogs/scroll_step.h"
#include "resources/classic/pendrel_ids.h"

BEGIN_MESSAGE_MAP(CDialog1, CDialog)
    ON_WM_HSCROLL()
    ON_BN_CLICKED(IDC_RECTANGULAR_WINDOW, &ThisClass::OnRectangularWindowClicked)
    ON_BN_CLICKED(IDC_HAMMING_WINDOW, &ThisClass::OnHammingWindowClicked)
    ON_BN_CLICKED(IDC_KAISER_WINDOW, &ThisClass::OnKaiserWindowClicked)
END_MESSAGE_MAP()

CDialog1::CDialog1(CWnd* pParent) : CDialog(IDD_DIALOG1, pParent) {}

void CDialog1::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_ORDER, m_order);
    DDV_MinMaxInt(pDX, m_order, 2, 148);
    DDX_Text(pDX, IDC_ALPHA, m_kaiserAlpha);
    // The radio index counts from the group's first button, so 0 is rectangular and 0 is LPF.
    DDX_Radio(pDX, IDC_RECTANGULAR_WINDOW, m_windowType);
    DDX_Radio(pDX, IDC_LPF, m_filterType);
}

BOOL CDialog1::OnInitDialog()
{
    m_pOrderBar = SetUpScrollBar(*this, IDC_ORDER_BAR, 2, 148, m_order);
    // Maps alpha to a bar position as the inverse of AlphaText: alpha 7.5 gives (7.5 - 6.5) / 2.5
    // * 250 = 100, which AlphaText shows as "7.50".
    m_pAlphaBar = SetUpScrollBar(*this, IDC_ALPHA_BAR, -249, 249,
                                 TruncateScrollPosition((static_cast<double>(m_kaiserAlpha) - 6.5) / 2.5 * 250));

    // Any other value, such as the initial -1, leaves the edit as the template made it.
    if (m_windowType == 0 || m_windowType == 1)
        AlphaEdit()->SetReadOnly(TRUE);
    else if (m_windowType == 2)
        AlphaEdit()->SetReadOnly(FALSE);

    return CDialog::OnInitDialog();
}

void CDialog1::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    // Each entry ties a bar to its edit and its text function. The helper writes the text for the
    // new position into the edit of the bar that moved.
    const ScrollBarEdit pairs[] = {{m_pOrderBar, IDC_ORDER, OrderText}, {m_pAlphaBar, IDC_ALPHA, AlphaText}};
    ApplyScrollStepToEdit(*this, nSBCode, nPos, pScrollBar, pairs);
}

void CDialog1::OnRectangularWindowClicked()
{
    // Only a button left checked changes the edit.
    if (static_cast<CButton*>(GetDlgItem(IDC_RECTANGULAR_WINDOW))->GetCheck() == BST_CHECKED)
        AlphaEdit()->SetReadOnly(TRUE);
}

void CDialog1::OnHammingWindowClicked()
{
    if (static_cast<CButton*>(GetDlgItem(IDC_HAMMING_WINDOW))->GetCheck() == BST_CHECKED)
        AlphaEdit()->SetReadOnly(TRUE);
}

void CDialog1::OnKaiserWindowClicked()
{
    AlphaEdit()->SetReadOnly(FALSE);
}

CEdit* CDialog1::AlphaEdit() const
{
    return static_cast<CEdit*>(GetDlgItem(IDC_ALPHA));
}

std::string OrderText(int p)
{
    return std::to_string(p);
}

std::string AlphaText(int p)
{
    char text[32];
    std::snprintf(text, sizeof text, "%3.2f", p / 100.0 + 6.5);
    return text;
}

void LoadDesignDialog(CDialog1& dlg, int filterType, int windowType, int halfOrder, double kaiserAlpha)
{
    // The dialog shows the full order 2M: M = 74 shows 148.
    dlg.m_order = 2 * halfOrder;
    dlg.m_kaiserAlpha = static_cast<float>(kaiserAlpha);
    // Out-of-range types keep the member's -1, so no button of the group is checked.
    if (0 <= filterType && filterType <= 3) dlg.m_filterType = filterType;
    if (0 <= windowType && windowType <= 2) dlg.m_windowType = windowType;
}

void TakeDesignDialog(const CDialog1& dlg, int& filterType, int& windowType, int& halfOrder, double& kaiserAlpha)
{
    if (0 <= dlg.m_filterType && dlg.m_filterType <= 3) filterType = dlg.m_filterType;
    if (0 <= dlg.m_windowType && dlg.m_windowType <= 2) windowType = dlg.m_windowType;
    // For example 147 gives M = 73.
    halfOrder = dlg.m_order / 2;  // an odd order loses its last unit
    kaiserAlpha = dlg.m_kaiserAlpha;
}
