/*
 * Edits the five multipliers of the second-order section. LoadCoefficientDialog fills the members,
 * OnInitDialog places each bar at its value times 1000, each bar move writes CoefficientText into
 * the paired edit, and TakeCoefficientDialog reads the values back after OK.
 */
#include "classicframe/yaltic/coefficient_dialog.h"

#include <cstdio>

#include "classlib/dialogs/ddx.h"
#include "classlib/dialogs/scroll_step.h"
#include "resources/classic/yaltic_ids.h"

BEGIN_MESSAGE_MAP(CDialog2, CDialog)
    ON_WM_HSCROLL()
END_MESSAGE_MAP()

CDialog2::CDialog2(CWnd* pParent) : CDialog(IDD_DIALOG2, pParent) {}

void CDialog2::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_B1, m_b1);
    DDX_Text(pDX, IDC_B2, m_b2);
    DDX_Text(pDX, IDC_A0, m_a0);
    DDX_Text(pDX, IDC_A1, m_a1);
    DDX_Text(pDX, IDC_A2, m_a2);
}

BOOL CDialog2::OnInitDialog()
{
    // Each truncated from its double quotient: 1.001 / 2.0 * 2000.0 lies just
    // below 1001 and opens the bar at 1000.
    const int b1 = TruncateScrollPosition(m_b1 / 2.0 * 2000.0);
    // The bar for b2 spans -1000..1000, so its value is divided by 1.0 and still gets 1000 steps
    // per unit.
    const int b2 = TruncateScrollPosition(m_b2 / 1.0 * 1000.0);
    const int a0 = TruncateScrollPosition(m_a0 / 2.0 * 2000.0);
    const int a1 = TruncateScrollPosition(m_a1 / 2.0 * 2000.0);
    const int a2 = TruncateScrollPosition(m_a2 / 2.0 * 2000.0);

    // The ranges are in thousandths: -2000..2000 covers -2.000 to 2.000 in the text that
    // CoefficientText writes.
    m_pB1Bar = SetUpScrollBar(*this, IDC_B1_BAR, -2000, 2000, b1);
    m_pB2Bar = SetUpScrollBar(*this, IDC_B2_BAR, -1000, 1000, b2);
    m_pA0Bar = SetUpScrollBar(*this, IDC_A0_BAR, -2000, 2000, a0);
    m_pA1Bar = SetUpScrollBar(*this, IDC_A1_BAR, -2000, 2000, a1);
    m_pA2Bar = SetUpScrollBar(*this, IDC_A2_BAR, -2000, 2000, a2);

    // The base then fills the edits from the same members.
    return CDialog::OnInitDialog();
}

void CDialog2::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    // Each bar is tied to its own edit, and all five share the thousandths text.
    const ScrollBarEdit pairs[] = {
        {m_pB1Bar, IDC_B1, CoefficientText}, {m_pB2Bar, IDC_B2, CoefficientText},
        {m_pA0Bar, IDC_A0, CoefficientText}, {m_pA1Bar, IDC_A1, CoefficientText},
        {m_pA2Bar, IDC_A2, CoefficientText},
    };
    ApplyScrollStepToEdit(*this, nSBCode, nPos, pScrollBar, pairs);
}

std::string CoefficientText(int p)
{
    char text[32];
    // %1.3f rounds to three decimals, so 0 gives "0.000", and 32 bytes hold the quotient for any
    // int.
    std::snprintf(text, sizeof text, "%1.3f", p / 1000.0);
    return text;
}

void LoadCoefficientDialog(CDialog2& dlg, const double a[3], const double b[3])
{
    // b[0] is not read here and is not written back in TakeCoefficientDialog.
    dlg.m_b1 = b[1];
    dlg.m_b2 = b[2];
    dlg.m_a0 = a[0];
    dlg.m_a1 = a[1];
    dlg.m_a2 = a[2];
}

void TakeCoefficientDialog(const CDialog2& dlg, double a[3], double b[3])
{
    b[1] = dlg.m_b1;
    b[2] = dlg.m_b2;
    a[0] = dlg.m_a0;
    a[1] = dlg.m_a1;
    a[2] = dlg.m_a2;
}
