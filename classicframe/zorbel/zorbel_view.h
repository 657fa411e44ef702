#pragma once

#include "classicframe/shell/classic_view.h"
#include "classicframe/zorbel/zorbel_doc.h"

class CCmdUI;
class CFont;
struct TestSignal;

// zorbel's view: the three-term test signal as two rows of stems (before and
// after the window), or its amplitude spectrum by FFT as vertical lines on a
// framed graph from 0 to 140 Hz and +40 to -60 dB. Everything is recomputed
// on every repaint; every coordinate is logical and drawn through the zoom
// mapping.
class CZorbelView : public CClassicView {
    DECLARE_DYNCREATE(CZorbelView)
public:
    int m_pointCount = 64;   // N: 2, 4, ..., 512
    int m_windowType = 0;    // 0 rectangular, 1 Hanning, 2 Hamming, 3 Blackman, 4 Bartlett
    int m_displayMode = 0;   // 0 signal, 1 spectrum
    double m_samplingPeriod = 0.00390625;  // Ts = 1/256 s
    double m_f1 = 53.0, m_f2 = 79.0;       // Hz
    double m_A0 = 0.0, m_A1 = 0.5, m_A2 = 1.0;

    CZorbelDoc* GetDocument() const;
    void OnDraw(CDC* pDC) override;

    void DrawGraphFrame(CDC* pDC);
    void PlotSpectrum(CDC* pDC);
    void PlotSpectrumLine(CDC* pDC, double frequency, double level);
    void PlotSignal(CDC* pDC);
    void PlotInputSample(CDC* pDC, int i, double value);
    void PlotOutputSample(CDC* pDC, int i, double value);
    void DrawWaveformLabels(CDC* pDC);

    void OnRectangularWindow();
    void OnBartlettWindow();
    void OnHanningWindow();
    void OnHammingWindow();
    void OnBlackmanWindow();
    void OnUpdateRectangularWindow(CCmdUI* pCmdUI);
    void OnUpdateBartlettWindow(CCmdUI* pCmdUI);
    void OnUpdateHanningWindow(CCmdUI* pCmdUI);
    void OnUpdateHammingWindow(CCmdUI* pCmdUI);
    void OnUpdateBlackmanWindow(CCmdUI* pCmdUI);
    void OnShowSignal();
    void OnShowSpectrum();
    void OnUpdateShowSignal(CCmdUI* pCmdUI);
    void OnUpdateShowSpectrum(CCmdUI* pCmdUI);
    void OnSettings();

    DECLARE_MESSAGE_MAP()

protected:
    CZorbelView() = default;

private:
    TestSignal Signal() const;
    void SetWindowType(int windowType);
    void SetDisplayMode(int displayMode);
};
