/*
 * Runs yaltic's modal input dialog. Three radio buttons choose impulse, step or sine, and an edit
 * with a horizontal bar sets the sine frequency. LoadInputDialog fills the members before DoModal,
 * DoDataExchange moves them to and from the controls, and TakeInputDialog copies them back to the
 * view after OK. OnInitDialog and each radio handler keep the frequency edit writable only while
 * the sine is chosen.
 */
#include "classicframe/yaltic/input_dialog.h"

#include "classlib/dialogs/ddx.h"
#include "classlib/dialogs/scroll_step.h"
#include "resources/classic/yaltic_ids.h"

BEGIN_MESSAGE_MAP(CDialog1, CDialog)
    ON_WM_HSCROLL()
    ON_BN_CLICKED(IDC_IMPULSE, &ThisClass::OnImpulseClicked)
    ON_BN_CLICKED(IDC_STEP, &ThisClass::OnStepClicked)
    ON_BN_CLICKED(IDC_SINE, &ThisClass::OnSineClicked)
END_MESSAGE_MAP()

CDialog1::CDialog1(CWnd* pParent) : CDialog(IDD_DIALOG1, pParent) {}

void CDialog1::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_FREQ, m_sineFreq);
    DDX_Radio(pDX, IDC_IMPULSE, m_inputType);
}

BOOL CDialog1::OnInitDialog()
{
    // Truncated from the double quotient: 5500 Hz starts the bar at 54.
    const int p = TruncateScrollPosition(m_sineFreq / 15000.0 * 150.0);
    // The bar spans 0..150 at one unit per 100 Hz, so its end 150 stands for 15000 Hz.
    m_pFreqBar = SetUpScrollBar(*this, IDC_FREQ_BAR, 0, 150, p);

    // This runs before CDialog::OnInitDialog fills the controls. With no radio chosen (-1), the
    // edit keeps its template state.
    if (m_inputType == 0 || m_inputType == 1)
        FrequencyEdit()->SetReadOnly(TRUE);
    else if (m_inputType == 2)
        FrequencyEdit()->SetReadOnly(FALSE);

    return CDialog::OnInitDialog();
}

void CDialog1::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    const ScrollBarEdit pairs[] = {{m_pFreqBar, IDC_FREQ, SineFrequencyText}};
    ApplyScrollStepToEdit(*this, nSBCode, nPos, pScrollBar, pairs);
}

void CDialog1::OnImpulseClicked()
{
    const bool checked = static_cast<CButton*>(GetDlgItem(IDC_IMPULSE))->GetCheck() == BST_CHECKED;
    FrequencyEdit()->SetReadOnly(checked ? TRUE : FALSE);
}

void CDialog1::OnStepClicked()
{
    const bool checked = static_cast<CButton*>(GetDlgItem(IDC_STEP))->GetCheck() == BST_CHECKED;
    FrequencyEdit()->SetReadOnly(checked ? TRUE : FALSE);
}

void CDialog1::OnSineClicked()
{
    FrequencyEdit()->SetReadOnly(FALSE);
}

CEdit* CDialog1::FrequencyEdit() const
{
    return static_cast<CEdit*>(GetDlgItem(IDC_FREQ));
}

std::string SineFrequencyText(int p)
{
    // Position 54 gives "5400".
    return std::to_string(p * 100);
}

void LoadInputDialog(CDialog1& dlg, int inputType, double sineFreq)
{
    // Any other type keeps the dialog's -1, so no radio starts checked.
    if (0 <= inputType && inputType <= 2) dlg.m_inputType = inputType;
    // Toward zero; a value beyond int (never reached: the view's frequency
    // comes from this dialog's int) would take the nearer int end.
    dlg.m_sineFreq = TruncateScrollPosition(sineFreq);
}

void TakeInputDialog(const CDialog1& dlg, int& inputType, double& sineFreq, int& displayMode,
                     double& outputScale)
{
    // With -1 (no radio chosen), none of the four outputs is written.
    switch (dlg.m_inputType) {
    case 0:
        inputType = 0;
        displayMode = 0;
        outputScale = 10.0;
        break;
    case 1:
        inputType = 1;
        displayMode = 0;
        outputScale = 1.0;
        break;
    case 2:
        inputType = 2;
        sineFreq = dlg.m_sineFreq;
        displayMode = 0;
        outputScale = 1.0;
        break;
    default:
        break;
    }
}
