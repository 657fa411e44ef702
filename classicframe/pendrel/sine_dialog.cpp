/*
 * Holds the three input sines' amplitudes and frequencies for editing. LoadSineDialog fills the
 * members, data exchange moves them to and from the controls, and TakeSineDialog reads them back
 * after OK. Each frequency edit has a bar that moves in 100 Hz steps over 0..150, which is 0 to
 * 15000 Hz, and each amplitude passes as one of the combo box's list texts from the threshold
 * table.
 */
#include "classicframe/pendrel/sine_dialog.h"

#include "classicframe/shell/amplitude_steps.h"
#include "classlib/dialogs/ddx.h"
#include "classlib/dialogs/scroll_step.h"
#include "resources/classic/pendrel_ids.h"

BEGIN_MESSAGE_MAP(CDialog2, CDialog)
    ON_WM_HSCROLL()
END_MESSAGE_MAP()

namespace {

// Gives the bar position of a frequency in Hz and undoes FrequencyText: 2500 Hz gives 2500 / 15000
// * 150 = 25, and the text for 25 is "2500" again.
int FrequencyBarPosition(float f)
{
    return TruncateScrollPosition(static_cast<double>(f) / 15000 * 150);
}

// The bounds rise and the first match wins: 0.6 lies below 0.69 but not below 0.59, so it reads
// "0.6", and 0.65 reads "0.6" as well.
const AmplitudeStep kAmplitudeSteps[] = {
    {0.09, "0.0", 0.0}, {0.19, "0.1", 0.1}, {0.29, "0.2", 0.2}, {0.39, "0.3", 0.3},
    {0.49, "0.4", 0.4}, {0.59, "0.5", 0.5}, {0.69, "0.6", 0.6}, {0.79, "0.7", 0.7},
    {0.89, "0.8", 0.8}, {0.99, "0.9", 0.9},
};

}  // namespace

CDialog2::CDialog2(CWnd* pParent) : CDialog(IDD_DIALOG2, pParent) {}

void CDialog2::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_CBString(pDX, IDC_A1, m_a1);
    DDX_CBString(pDX, IDC_A2, m_a2);
    DDX_CBString(pDX, IDC_A3, m_a3);
    DDX_Text(pDX, IDC_F1, m_f1);
    DDX_Text(pDX, IDC_F2, m_f2);
    DDX_Text(pDX, IDC_F3, m_f3);
}

BOOL CDialog2::OnInitDialog()
{
    // The positions come from the members that LoadSineDialog set, before the base fills the edits
    // from those same members.
    const int p1 = FrequencyBarPosition(m_f1);
    const int p2 = FrequencyBarPosition(m_f2);
    const int p3 = FrequencyBarPosition(m_f3);
    m_pF1Bar = SetUpScrollBar(*this, IDC_F1_BAR, 0, 150, p1);
    m_pF2Bar = SetUpScrollBar(*this, IDC_F2_BAR, 0, 150, p2);
    m_pF3Bar = SetUpScrollBar(*this, IDC_F3_BAR, 0, 150, p3);
    return CDialog::OnInitDialog();
}

void CDialog2::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    const ScrollBarEdit pairs[] = {
        {m_pF1Bar, IDC_F1, FrequencyText}, {m_pF2Bar, IDC_F2, FrequencyText}, {m_pF3Bar, IDC_F3, FrequencyText}};
    ApplyScrollStepToEdit(*this, nSBCode, nPos, pScrollBar, pairs);
}

std::string FrequencyText(int p)
{
    return std::to_string(p * 100);
}

std::string AmplitudeText(double a)
{
    return AmplitudeStepText(kAmplitudeSteps, a);
}

void AmplitudeFromText(const std::string& text, double& a)
{
    AmplitudeStepValue(kAmplitudeSteps, text, a);
}

void LoadSineDialog(CDialog2& dlg, double a1, double f1, double a2, double f2, double a3, double f3)
{
    dlg.m_a1 = AmplitudeText(a1);
    // The frequency narrows to float here and widens back to double in TakeSineDialog.
    dlg.m_f1 = static_cast<float>(f1);
    dlg.m_a2 = AmplitudeText(a2);
    dlg.m_f2 = static_cast<float>(f2);
    dlg.m_a3 = AmplitudeText(a3);
    dlg.m_f3 = static_cast<float>(f3);
}

void TakeSineDialog(const CDialog2& dlg, double& a1, double& f1, double& a2, double& f2, double& a3, double& f3)
{
    // A text that is not in the list, such as the empty one, keeps a1 as it was.
    AmplitudeFromText(dlg.m_a1, a1);
    f1 = dlg.m_f1;
    AmplitudeFromText(dlg.m_a2, a2);
    f2 = dlg.m_f2;
    AmplitudeFromText(dlg.m_a3, a3);
    f3 = dlg.m_f3;
}
