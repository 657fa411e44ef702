#pragma once

#include <string>

#include "classlib/dialogs/cdialog.h"

class CDataExchange;

// The settings dialog (template 130): the test signal's constant term and
// amplitudes as list texts, its two frequencies in Hz, and the frequency
// resolution, which fixes the number of points N.
class CDialog1 : public CDialog {
public:
    explicit CDialog1(CWnd* pParent = nullptr);

    CScrollBar* m_pF1Bar = nullptr;
    CScrollBar* m_pF2Bar = nullptr;
    std::string m_A0;
    std::string m_A1;
    std::string m_A2;
    float m_f1 = 0.0f;
    float m_f2 = 0.0f;
    std::string m_resolution;

    DECLARE_MESSAGE_MAP()

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
};

// Frequency bars: 0..1280, one unit per 0.1 Hz. The position of a frequency
// is (f / 128.0) * 1280.0 truncated; the text of a position is p / 10.0
// with one decimal ("53.1", "0.0", "128.0").
int FrequencyBarPosition(float f);
std::string FrequencyText(int p);

// An amplitude as one of the seven list texts "0.0" .. "1.0" by the
// threshold table, empty above 1. A text back to its value; any other text
// leaves a unchanged.
std::string AmplitudeText(double a);
void AmplitudeFromText(const std::string& text, double& a);

// N as its resolution text ("４ Hz (N=64)"), empty when N is none of the
// nine sizes. A resolution text back to N; any other text leaves N unchanged.
std::string ResolutionText(int N);
void PointCountFromText(const std::string& text, int& N);

// The view's signal parameters into the dialog and back after OK, in the
// order A0, A1, f1, A2, f2, N. The frequencies pass through float.
void LoadSettingsDialog(CDialog1& dlg, double A0, double A1, double f1, double A2, double f2, int N);
void TakeSettingsDialog(const CDialog1& dlg, double& A0, double& A1, double& f1, double& A2, double& f2, int& N);
