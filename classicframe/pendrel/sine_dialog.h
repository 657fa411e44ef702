#pragma once

#include <string>

#include "classlib/dialogs/cdialog.h"

class CDataExchange;

// The sine dialog (template 131): amplitudes a1..a3 as combo-box texts and
// frequencies f1..f3 in Hz of the three input sines.
class CDialog2 : public CDialog {
public:
    explicit CDialog2(CWnd* pParent = nullptr);

    CScrollBar* m_pF1Bar = nullptr;
    CScrollBar* m_pF2Bar = nullptr;
    CScrollBar* m_pF3Bar = nullptr;
    std::string m_a1, m_a2, m_a3;
    float m_f1 = 0.0f, m_f2 = 0.0f, m_f3 = 0.0f;

    DECLARE_MESSAGE_MAP()

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
};

// The text a frequency bar writes: p * 100 Hz in decimal.
std::string FrequencyText(int p);

// An amplitude as one of the list texts "0.0".."1.0" by the threshold
// table, empty when none applies (0.99 <= a < 1, or a > 1).
std::string AmplitudeText(double a);
// The value of a list text; any other text leaves a unchanged.
void AmplitudeFromText(const std::string& text, double& a);

// The view's sine parameters into the dialog and back after OK.
void LoadSineDialog(CDialog2& dlg, double a1, double f1, double a2, double f2, double a3, double f3);
void TakeSineDialog(const CDialog2& dlg, double& a1, double& f1, double& a2, double& f2, double& a3, double& f3);
