#pragma once

#include "classicframe/pendrel/pendrel_doc.h"
#include "classicframe/shell/classic_view.h"

class CCmdUI;
class CFont;

// pendrel's view: designs the FIR filter on every repaint and draws its
// amplitude response (0 to 15 kHz, in dB) or its time response (391 input and
// output stems for an impulse, a step or three sines). Every coordinate is
// logical and drawn through the zoom mapping.
class CPendrelView : public CClassicView {
    DECLARE_DYNCREATE(CPendrelView)
public:
    int m_windowType = 0;   // 0 rectangular, 1 Hamming, 2 Kaiser
    int m_filterType = 0;   // 0 LPF, 1 HPF, 2 BPF, 3 BEF
    int m_displayMode = 1;  // 0 time response, 1 amplitude response
    int m_halfOrder = 16;   // M: the filter has the 2M+1 taps h(-M)..h(M)
    int m_inputType = 0;    // 0 unit impulse, 1 unit step, 2 three sines
    double m_outputScale = 2.0;
    double m_f1 = 500.0, m_f2 = 2500.0, m_f3 = 4500.0;  // Hz
    double m_a1 = 0.6, m_a2 = 0.5, m_a3 = 0.7;
    double m_besselValue = 0.0;
    double m_kaiserAlpha = 6.5;

    CPendrelDoc* GetDocument() const;
    void OnDraw(CDC* pDC) override;

    void DesignFilter(CDC* pDC);
    void DrawGraphFrame(CDC* pDC);
    void PlotResponse(CDC* pDC);
    void PlotPoint(CDC* pDC, double frequency, double level);
    void PlotTimeResponse(CDC* pDC);
    void PlotInputSample(CDC* pDC, int n, double value);
    void PlotOutputSample(CDC* pDC, int n, double value);
    void DrawWaveformLabels(CDC* pDC);

    void OnDesign();
    void OnImpulseResponse();
    void OnStepResponse();
    void OnSineResponse();
    void OnFrequencyResponse();
    void OnUpdateImpulseResponse(CCmdUI* pCmdUI);
    void OnUpdateStepResponse(CCmdUI* pCmdUI);
    void OnUpdateSineResponse(CCmdUI* pCmdUI);
    void OnUpdateFrequencyResponse(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

protected:
    CPendrelView() = default;

private:
    void ShowTimeResponse(int inputType, double outputScale);
};
