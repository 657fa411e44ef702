#pragma once

#include "classicframe/shell/classic_view.h"
#include "classicframe/yaltic/yaltic_doc.h"

class CCmdUI;
class CFont;

// yaltic's view: one second-order recursive section in direct form II. It
// draws the input and output stems of its time response (impulse, step or
// sine), or the amplitude (0-15 kHz or -60..60 kHz) or phase (0-15 kHz) of
// its frequency response in a framed graph. Every repaint recomputes
// everything; every coordinate is logical and drawn through the zoom mapping.
class CYalticView : public CClassicView {
    DECLARE_DYNCREATE(CYalticView)
public:
    int m_displayMode = 0;   // 0 time response, 1 frequency domain
    int m_responseType = 3;  // 0 amplitude 0-15 kHz, 1 phase 0-15 kHz, 2 amplitude -60..60 kHz, 3 none
    int m_inputType = 0;     // 0 unit impulse, 1 unit step, 2 sine
    double m_outputScale = 10.0;  // drawing gain of the output stems
    double m_sineFreq = 2000.0;   // Hz
    double m_samplingPeriod = 1.0 / 30000;  // s, of the time response only
    double m_v[3] = {};  // delay line v(n), v(n-1), v(n-2); cleared by each time response
    double m_a[3] = {0.049283, 0.098566, 0.049283};  // feed-forward a0, a1, a2
    double m_b[3] = {0.0, 1.2813, -0.47844};          // feedback b1, b2; b[0] unused

    CYalticDoc* GetDocument() const;
    void OnDraw(CDC* pDC) override;

    void DrawAmplitudeFrame(CDC* pDC);
    void DrawPhaseFrame(CDC* pDC);
    void DrawWideAmplitudeFrame(CDC* pDC);
    void PlotFrequencyResponse(CDC* pDC);
    void PlotWideAmplitudeResponse(CDC* pDC);
    void PlotAmplitudePoint(CDC* pDC, double frequency, double gain);
    void PlotPhasePoint(CDC* pDC, double frequency, double phase);
    void PlotWideAmplitudePoint(CDC* pDC, double frequency, double gain);

    void PlotTimeResponse(CDC* pDC);
    void PlotInputSample(CDC* pDC, int n, double value);
    void PlotOutputSample(CDC* pDC, int n, double value);
    void DrawWaveformLabels(CDC* pDC);

    void OnAmplitude();
    void OnPhase();
    void OnWideAmplitude();
    void OnUpdateAmplitude(CCmdUI* pCmdUI);
    void OnUpdatePhase(CCmdUI* pCmdUI);
    void OnUpdateWideAmplitude(CCmdUI* pCmdUI);
    void OnWaveform();
    void OnUpdateWaveform(CCmdUI* pCmdUI);
    void OnDesign();

    DECLARE_MESSAGE_MAP()

protected:
    CYalticView() = default;

private:
    void ShowFrequencyGraph(int responseType);
};
