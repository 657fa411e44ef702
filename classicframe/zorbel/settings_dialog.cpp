/*
 * Runs zorbel's modal settings dialog. Amplitude combo boxes hold fixed list texts, two frequency
 * edits are each paired with a bar in 0.1 Hz units, and a list box picks the resolution.
 * LoadSettingsDialog turns the view's numbers into texts and floats before DoModal, and
 * DoDataExchange moves them through the controls. After OK, TakeSettingsDialog parses them back
 * and keeps any value whose text matches no table entry.
 */
#include "classicframe/zorbel/settings_dialog.h"

#include <cstdio>

#include "classicframe/shell/amplitude_steps.h"
#include "classlib/dialogs/ddx.h"
#include "classlib/dialogs/scroll_step.h"
#include "resources/classic/zorbel_ids.h"

BEGIN_MESSAGE_MAP(CDialog1, CDialog)
    ON_WM_HSCROLL()
END_MESSAGE_MAP()

namespace {

// Entries go in rising order of their first number; the text and the value of each entry belong
// together.
const AmplitudeStep kAmplitudeSteps[] = {
    {0.00249, "0.0", 0.0}, {0.009, "0.0025", 0.0025}, {0.09, "0.01", 0.01},
    {0.249, "0.1", 0.1},   {0.49, "0.25", 0.25},      {1, "0.5", 0.5},
};

// The list of resolutions, finest first; the same texts fill the list box.
struct Resolution {
    const char* text;
    int N;
};

// Each text must match its list-box string exactly, full-width digits included, because
// PointCountFromText compares whole strings.
const Resolution kResolutions[] = {
    {"0.5 Hz (N=512)", 512}, {"１ Hz (N=256)", 256}, {"２ Hz (N=128)", 128},
    {"４ Hz (N=64)", 64},    {"８ Hz (N=32)", 32},   {"16 Hz (N=16)", 16},
    {"32 Hz (N=8)", 8},      {"64 Hz (N=4)", 4},     {"128 Hz (N=2)", 2},
};

}  // namespace

CDialog1::CDialog1(CWnd* pParent) : CDialog(IDD_DIALOG1, pParent) {}

void CDialog1::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_CBString(pDX, IDC_A0, m_A0);
    DDX_CBString(pDX, IDC_A1, m_A1);
    DDX_CBString(pDX, IDC_A2, m_A2);
    DDX_Text(pDX, IDC_F1, m_f1);
    DDX_Text(pDX, IDC_F2, m_f2);
    DDX_LBString(pDX, IDC_RESOLUTION, m_resolution);
}

BOOL CDialog1::OnInitDialog()
{
    // Inserted at the end, not added, so that the sort style keeps table order.
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_RESOLUTION));
    for (const Resolution& r : kResolutions) list->InsertString(-1, r.text);

    // The bars are set up after the list is filled and before CDialog::OnInitDialog, whose data
    // exchange selects m_resolution and writes the edits.
    const int p1 = FrequencyBarPosition(m_f1);
    const int p2 = FrequencyBarPosition(m_f2);
    m_pF1Bar = SetUpScrollBar(*this, IDC_F1_BAR, 0, 1280, p1);
    m_pF2Bar = SetUpScrollBar(*this, IDC_F2_BAR, 0, 1280, p2);
    return CDialog::OnInitDialog();
}

void CDialog1::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    const ScrollBarEdit pairs[] = {{m_pF1Bar, IDC_F1, FrequencyText}, {m_pF2Bar, IDC_F2, FrequencyText}};
    ApplyScrollStepToEdit(*this, nSBCode, nPos, pScrollBar, pairs);
}

int FrequencyBarPosition(float f)
{
    // The float widens first: 53.1f is 53.0999984..., so 53.1 Hz starts the bar at 530, not 531.
    return TruncateScrollPosition(static_cast<double>(f) / 128.0 * 1280.0);
}

std::string FrequencyText(int p)
{
    char text[32];
    // Position 530 gives "53.0", and 1280 gives "128.0".
    std::snprintf(text, sizeof text, "%3.1f", p / 10.0);
    return text;
}

std::string AmplitudeText(double a)
{
    return AmplitudeStepText(kAmplitudeSteps, a);
}

void AmplitudeFromText(const std::string& text, double& a)
{
    AmplitudeStepValue(kAmplitudeSteps, text, a);
}

std::string ResolutionText(int N)
{
    for (const Resolution& r : kResolutions) {
        if (r.N == N) return r.text;
    }
    // An N outside the table gives an empty text.
    return "";
}

void PointCountFromText(const std::string& text, int& N)
{
    for (const Resolution& r : kResolutions) {
        if (text == r.text) {
            N = r.N;
            return;
        }
    }
}

void LoadSettingsDialog(CDialog1& dlg, double A0, double A1, double f1, double A2, double f2, int N)
{
    dlg.m_A0 = AmplitudeText(A0);
    dlg.m_A1 = AmplitudeText(A1);
    // A float keeps about seven significant digits, so f1 and f2 can come back slightly changed.
    dlg.m_f1 = static_cast<float>(f1);
    dlg.m_A2 = AmplitudeText(A2);
    dlg.m_f2 = static_cast<float>(f2);
    dlg.m_resolution = ResolutionText(N);
}

void TakeSettingsDialog(const CDialog1& dlg, double& A0, double& A1, double& f1, double& A2, double& f2, int& N)
{
    AmplitudeFromText(dlg.m_A0, A0);
    AmplitudeFromText(dlg.m_A1, A1);
    f1 = dlg.m_f1;
    AmplitudeFromText(dlg.m_A2, A2);
    f2 = dlg.m_f2;
    PointCountFromText(dlg.m_resolution, N);
}
