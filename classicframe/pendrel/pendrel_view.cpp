/*
 * Pendrel's view. Each repaint redesigns the filter into the shared arrays, then draws either the
 * time response as input and output stems for 391 samples or the amplitude response over a graph
 * frame. All drawing goes through a zoomed context. Commands set the display mode, input type and
 * output scale and then invalidate. The design and sine commands pass their parameters through
 * modal dialogs. Update handlers check the item that matches the current display.
 */
#include "classicframe/pendrel/pendrel_view.h"

#include "classicframe/pendrel/design_dialog.h"
#include "classicframe/pendrel/fir_design.h"
#include "classicframe/pendrel/sine_dialog.h"
#include "classlib/core/cmdui.h"
#include "classlib/gdi/cdc.h"
#include "plotting/graph_frame.h"
#include "resources/classic/pendrel_ids.h"

#include <cmath>

#define new DEBUG_NEW

IMPLEMENT_DYNCREATE(CPendrelView, CClassicView)

BEGIN_MESSAGE_MAP(CPendrelView, CClassicView)
    ON_COMMAND(ID_DESIGN, &CPendrelView::OnDesign)
    ON_COMMAND(ID_IMPULSE_RESPONSE, &CPendrelView::OnImpulseResponse)
    ON_COMMAND(ID_STEP_RESPONSE, &CPendrelView::OnStepResponse)
    ON_COMMAND(ID_SINE_RESPONSE, &CPendrelView::OnSineResponse)
    ON_UPDATE_COMMAND_UI(ID_IMPULSE_RESPONSE, &CPendrelView::OnUpdateImpulseResponse)
    ON_UPDATE_COMMAND_UI(ID_STEP_RESPONSE, &CPendrelView::OnUpdateStepResponse)
    ON_UPDATE_COMMAND_UI(ID_SINE_RESPONSE, &CPendrelView::OnUpdateSineResponse)
    ON_COMMAND(ID_FREQUENCY_RESPONSE, &CPendrelView::OnFrequencyResponse)
    ON_UPDATE_COMMAND_UI(ID_FREQUENCY_RESPONSE, &CPendrelView::OnUpdateFrequencyResponse)
    ON_COMMAND(ID_ZOOM_IN, &CPendrelView::OnZoomIn)
    ON_COMMAND(ID_ZOOM_OUT, &CPendrelView::OnZoomOut)
END_MESSAGE_MAP()

namespace {

// Tick labels: kHz under the frequency axis, dB beside the level axis.
const char freqLabels[6][3] = {"0", "3", "6", "9", "12", "15"};
// Padded to the same width so the labels line up at the axis.
const char levelLabels[7][5] = {"  20", "   0", " -20", " -40", " -60", " -80", "-100"};
const char* const filterNames[4] = {"LPF", "HPF", "BPF", "BEF"};

const auto freqRows = LabelRows(freqLabels);
const auto levelRows = LabelRows(levelLabels);

// 0 to 15 kHz, 90 units per 3 kHz; +20 to -100 dB, 45 units per 20 dB. The
// end labels stand apart from the others.
const GraphFrame kAmplitudeFrame = {
    .left = 100, .top = 30, .right = 550, .bottom = 300,
    .labelFont = CClassicView::kLabelFont,
    .xTitle = {266, 328, "Frequency [kHz]"},
    .xTicks = {freqRows, 90, {96, 300}, {92, 300}, {542, 300}},
    .yTitleFont = CClassicView::kUprightFont,
    .yTitle = {30, 220, "Amplitude [dB]"},
    .yTicks = {levelRows, 45, {68, 21}, {66, 21}, {62, 290}},
};

// Sampling period in seconds: this literal, not exactly 1/30000.
constexpr double kSamplingPeriod = 0.00003333;

}  // namespace

CPendrelDoc* CPendrelView::GetDocument() const
{
    ASSERT(CView::GetDocument() && CView::GetDocument()->IsKindOf(RUNTIME_CLASS(CPendrelDoc)));
    return static_cast<CPendrelDoc*>(CView::GetDocument());
}

void CPendrelView::OnDraw(CDC* pDC)
{
    CPendrelDoc* pDoc = GetDocument();
    ASSERT_VALID(pDoc);

    // Redesigned on every repaint, before either plot, because both plots read hr.
    DesignFilter(pDC);
    // Any other display mode draws nothing beyond the design.
    if (m_displayMode == 0) {
        PlotTimeResponse(pDC);
    } else if (m_displayMode == 1) {
        DrawGraphFrame(pDC);
        PlotResponse(pDC);
    }
}

void CPendrelView::DesignFilter(CDC* pDC)
{
    ::DesignFilter(pDC, m_filterType, m_windowType, m_halfOrder, m_kaiserAlpha, m_besselValue);
}

void CPendrelView::DrawGraphFrame(CDC* pDC)
{
    ::DrawGraphFrame(Zoomed(pDC), kAmplitudeFrame);
}

void CPendrelView::PlotResponse(CDC* pDC)
{
    const double Ts = kSamplingPeriod;
    const int M = m_halfOrder;
    // One point per hertz, 15001 in all. H = h(0) + 2 times the sum of h(j) cos(j omega Ts) is the
    // amplitude of the symmetric filter.
    for (int f = 0; f <= 15000; f++) {
        const double omega = 2.0 * pi * f;
        double H = hr[0];
        for (int j = 1; j <= M; j++) {
            H = H + std::cos(j * omega * Ts) * (2.0 * hr[j]);
        }
        // sqrt(H * H) is |H|, so a negative amplitude plots by its magnitude.
        double level = 20.0 * std::log10(std::sqrt(H * H));
        if (level <= -100) level = -100;  // also catches -inf of a zero magnitude
        PlotPoint(pDC, f, level);
    }
}

void CPendrelView::PlotPoint(CDC* pDC, double frequency, double level)
{
    const ZoomedDC dc = Zoomed(pDC);
    const double k = frequency / 1000;
    // Frequency maps at 30 units per kHz from x = 100, so 15 kHz lands at 550. Level maps so that
    // 20 dB lands at y = 30 and -100 dB at 300, the frame's edges.
    const double y = 75 - 2.25 * level;
    // Only f = 0 starts the polyline; every later point continues it.
    if (k == 0) dc.MoveTo(100, y);
    dc.LineTo(30 * k + 100, y);
}

void CPendrelView::PlotTimeResponse(CDC* pDC)
{
    const double Ts = kSamplingPeriod;
    const int M = m_halfOrder;
    double x[150];
    // Only the 2M + 1 taps in use are cleared, at most 149 for M = 74.
    for (int i = 0; i <= 2 * M; i++) x[i] = 0;

    DrawWaveformLabels(pDC);
    for (int n = 0; n <= 390; n++) {
        switch (m_inputType) {
        case 0:
            x[0] = n == 0 ? 1.0 : 0.0;
            break;
        case 1:
            x[0] = 1.0;
            break;
        case 2:
            x[0] = m_a1 * std::sin(2.0 * pi * m_f1 * n * Ts);
            x[0] += m_a2 * std::sin(2.0 * pi * m_f2 * n * Ts);
            x[0] += m_a3 * std::sin(2.0 * pi * m_f3 * n * Ts);
            break;
        // Another input type keeps x[0] from the previous sample, since the shift copies x[0]
        // without clearing it.
        default:
            break;
        }
        // Causal form of the symmetric filter: tap h(|k - M|) on x[k].
        double y = 0;
        // x[i] and x[2M - i] lie at the same distance M - i from the centre and share hr[M - i].
        // For M = 2: y = (x0 + x4) h2 + (x1 + x3) h1 + x2 h0.
        for (int i = 0; i < M; i++) {
            y = (x[i] + x[2 * M - i]) * hr[M - i] + y;
        }
        y = hr[0] * x[M] + y;
        // The shift comes after the output, so the next input enters at x[0].
        for (int i = 2 * M; i >= 1; i--) x[i] = x[i - 1];

        // x[0] still holds this sample after the shift.
        PlotInputSample(pDC, n, x[0]);
        PlotOutputSample(pDC, n, m_outputScale * y);
    }
}

void CPendrelView::PlotInputSample(CDC* pDC, int n, double value)
{
    const ZoomedDC dc = Zoomed(pDC);
    // Stems are 5 units apart from x = 60: the input rises from y = 100 and the output from 250,
    // at 50 units per unit of value.
    dc.MoveTo(5 * n + 60, 100);
    dc.LineTo(5 * n + 60, 100 - 50 * value);
}

void CPendrelView::PlotOutputSample(CDC* pDC, int n, double value)
{
    const ZoomedDC dc = Zoomed(pDC);
    dc.MoveTo(5 * n + 60, 250);
    dc.LineTo(5 * n + 60, 250 - 50 * value);
}

void CPendrelView::DrawWaveformLabels(CDC* pDC)
{
    const ZoomedDC dc = Zoomed(pDC);
    const SelectedFont font(dc, kLabelFont);
    dc.TextOut(6, 90, "Input ");
    dc.TextOut(6, 240, "Output");
    // A name is drawn only for the four known filter types.
    if (m_filterType >= 0 && m_filterType <= 3) dc.TextOut(6, 6, filterNames[m_filterType]);
}

void CPendrelView::ShowTimeResponse(int inputType, double outputScale)
{
    m_displayMode = 0;
    m_inputType = inputType;
    m_outputScale = outputScale;
}

void CPendrelView::OnImpulseResponse()
{
    // The impulse output is drawn at twice its size, the step's at its own size.
    ShowTimeResponse(0, 2.0);
    Invalidate(TRUE);
}

void CPendrelView::OnStepResponse()
{
    ShowTimeResponse(1, 1.0);
    Invalidate(TRUE);
}

void CPendrelView::OnFrequencyResponse()
{
    m_displayMode = 1;
    Invalidate(TRUE);
}

void CPendrelView::OnSineResponse()
{
    CDialog2 dlg;
    LoadSineDialog(dlg, m_a1, m_f1, m_a2, m_f2, m_a3, m_f3);
    if (dlg.DoModal() == IDOK) {
        // Only OK switches to the sine display and takes the new amplitudes and frequencies.
        ShowTimeResponse(2, 1.0);
        TakeSineDialog(dlg, m_a1, m_f1, m_a2, m_f2, m_a3, m_f3);
    }
    Invalidate(TRUE);  // after Cancel too
}

void CPendrelView::OnDesign()
{
    CDialog1 dlg;
    LoadDesignDialog(dlg, m_filterType, m_windowType, m_halfOrder, m_kaiserAlpha);
    // Cancel returns before the repaint and changes nothing.
    if (dlg.DoModal() != IDOK) return;
    TakeDesignDialog(dlg, m_filterType, m_windowType, m_halfOrder, m_kaiserAlpha);
    Invalidate(TRUE);
}

void CPendrelView::OnUpdateImpulseResponse(CCmdUI* pCmdUI)
{
    // Checked only while the time display shows the impulse.
    pCmdUI->SetCheck(m_displayMode == 0 && m_inputType == 0);
}

void CPendrelView::OnUpdateStepResponse(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_displayMode == 0 && m_inputType == 1);
}

void CPendrelView::OnUpdateSineResponse(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_displayMode == 0 && m_inputType == 2);
}

void CPendrelView::OnUpdateFrequencyResponse(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_displayMode == 1);
}
