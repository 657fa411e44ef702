#pragma once

#include <string>

#include "classlib/dialogs/cdialog.h"

class CDataExchange;

// The input dialog (template 130): the input signal of the time response
// (unit impulse, unit step or sine) and the sine's frequency in Hz. The
// frequency edit is writable only while the sine is chosen; its bar steps
// it by 100 Hz from 0 to 15000 Hz in every state.
class CDialog1 : public CDialog {
public:
    explicit CDialog1(CWnd* pParent = nullptr);

    CScrollBar* m_pFreqBar = nullptr;
    int m_sineFreq = 0;    // Hz
    int m_inputType = -1;  // 0 unit impulse, 1 unit step, 2 sine, -1 none

    DECLARE_MESSAGE_MAP()

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnImpulseClicked();
    void OnStepClicked();
    void OnSineClicked();

private:
    CEdit* FrequencyEdit() const;
};

// The text the frequency bar writes: p * 100 Hz in decimal.
std::string SineFrequencyText(int p);

// The view's input parameters into the dialog, and back after OK: the
// frequency is taken only together with the sine; a chosen input switches
// the view to the time response with its output gain.
void LoadInputDialog(CDialog1& dlg, int inputType, double sineFreq);
void TakeInputDialog(const CDialog1& dlg, int& inputType, double& sineFreq, int& displayMode,
                     double& outputScale);
