#pragma once

#include <string>

#include "classlib/dialogs/cdialog.h"

class CDataExchange;

// The coefficient dialog (template 131): the five multipliers b1, b2, a0,
// a1, a2 of the second-order section. Each edit has a bar that steps its
// value by 0.001 within -2..2 (b2: -1..1); typed values are not limited.
class CDialog2 : public CDialog {
public:
    explicit CDialog2(CWnd* pParent = nullptr);

    CScrollBar* m_pB1Bar = nullptr;
    CScrollBar* m_pB2Bar = nullptr;
    CScrollBar* m_pA0Bar = nullptr;
    CScrollBar* m_pA1Bar = nullptr;
    CScrollBar* m_pA2Bar = nullptr;
    double m_b1 = 0.0, m_b2 = 0.0;              // feedback
    double m_a0 = 0.0, m_a1 = 0.0, m_a2 = 0.0;  // feed-forward

    DECLARE_MESSAGE_MAP()

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
};

// The text a coefficient bar writes: p / 1000 with three decimals
// (1281 gives "1.281", -478 gives "-0.478").
std::string CoefficientText(int p);

// The view's coefficients a[0..2], b[1..2] into the dialog and back after OK.
void LoadCoefficientDialog(CDialog2& dlg, const double a[3], const double b[3]);
void TakeCoefficientDialog(const CDialog2& dlg, double a[3], double b[3]);
