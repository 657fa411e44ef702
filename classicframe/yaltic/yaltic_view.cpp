/*
 * Draws yaltic's view from its members on every repaint. OnDraw picks the time response (mode 0)
 * or one of three frequency graphs (mode 1, chosen by m_responseType). Each graph draws its frame,
 * then joins sampled points with LineTo, starting from the frame's top-left corner. Menu commands
 * switch the graph, the input dialog sets the signal and returns to the time response, and the
 * design dialog sets the coefficients. Each change invalidates the window so that OnDraw redraws
 * everything.
 */
#include "classicframe/yaltic/yaltic_view.h"

#include <cmath>

#include "classicframe/yaltic/coefficient_dialog.h"
#include "classicframe/yaltic/input_dialog.h"
#include "classicframe/yaltic/section_response.h"
#include "classlib/core/cmdui.h"
#include "classlib/gdi/cdc.h"
#include "plotting/graph_frame.h"
#include "resources/classic/yaltic_ids.h"

#define new DEBUG_NEW

IMPLEMENT_DYNCREATE(CYalticView, CClassicView)

BEGIN_MESSAGE_MAP(CYalticView, CClassicView)
    ON_COMMAND(ID_AMPLITUDE, &CYalticView::OnAmplitude)
    ON_COMMAND(ID_PHASE, &CYalticView::OnPhase)
    ON_COMMAND(ID_WIDE_AMPLITUDE, &CYalticView::OnWideAmplitude)
    ON_UPDATE_COMMAND_UI(ID_AMPLITUDE, &CYalticView::OnUpdateAmplitude)
    ON_UPDATE_COMMAND_UI(ID_PHASE, &CYalticView::OnUpdatePhase)
    ON_UPDATE_COMMAND_UI(ID_WIDE_AMPLITUDE, &CYalticView::OnUpdateWideAmplitude)
    ON_COMMAND(ID_WAVEFORM, &CYalticView::OnWaveform)
    ON_UPDATE_COMMAND_UI(ID_WAVEFORM, &CYalticView::OnUpdateWaveform)
    ON_COMMAND(ID_DESIGN, &CYalticView::OnDesign)
    ON_COMMAND(ID_ZOOM_IN, &CYalticView::OnZoomIn)
    ON_COMMAND(ID_ZOOM_OUT, &CYalticView::OnZoomOut)
END_MESSAGE_MAP()

namespace {

// Tick labels: kHz under the frequency axes, dB or rad beside the y axis.
// Fixed-width entries; the leading blanks are part of the texts.
const char freqLabels[6][3] = {"0", "3", "6", "9", "12", "15"};
const char wideFreqLabels[7][4] = {"-60", "-40", "-20", "0", "20", "40", "60"};
const char levelLabels[4][5] = {"   0", " -40", " -80", "-120"};
const char phaseLabels[4][5] = {"  0", "-1.2", "-2.4", "-3.6"};

// OnDesign shows this whenever IsUnstable returns true for the feedback pair.
const char* const kUnstableWarning = "このﾃﾞｨｼﾞﾀﾙﾌｨﾙﾀは不安定です．";

// The six kHz labels fall 70 units apart from x 100 to 450, the seven wide ones 65 units apart
// from 100 to 490, and the four level labels 80 units apart from y 50 to 290.
const auto freqRows = LabelRows(freqLabels);
const auto wideFreqRows = LabelRows(wideFreqLabels);
const auto levelRows = LabelRows(levelLabels);
const auto phaseRows = LabelRows(phaseLabels);

// The three frequency graphs span y 50..290 from x 100, 80 units per level
// step, and leave the current position at the frame's top-left corner for
// the curve's first segment.
const TickAxis kFreqTicks = {freqRows, 70, {96, 292}, {96, 292}, {446, 292}};  // 0-15 kHz
const TickAxis kLevelTicks = {levelRows, 80, {66, 40}, {66, 40}, {62, 280}};    // 0 to -120 dB

const GraphFrame kAmplitudeFrame = {
    .left = 100, .top = 50, .right = 450, .bottom = 290,
    .labelFont = CClassicView::kLabelFont,
    .xTitle = {230, 320, "Frequency [kHz]"},
    .xTicks = kFreqTicks,
    .yTitleFont = CClassicView::kUprightFont,
    .yTitle = {30, 230, "Amplitude [dB]"},
    .yTicks = kLevelTicks,
    .curveStart = PlotPoint{100, 50},
};

const GraphFrame kPhaseFrame = {
    .left = 100, .top = 50, .right = 450, .bottom = 290,
    .labelFont = CClassicView::kLabelFont,
    .xTitle = {230, 320, "Frequency [kHz]"},
    .xTicks = kFreqTicks,
    .yTitleFont = CClassicView::kUprightFont,
    .yTitle = {30, 210, "Phase [rad]"},
    .yTicks = {phaseRows, 80, {68, 40}, {68, 40}, {68, 280}},
    .curveStart = PlotPoint{100, 50},
};

const GraphFrame kWideAmplitudeFrame = {
    .left = 100, .top = 50, .right = 490, .bottom = 290,
    .labelFont = CClassicView::kLabelFont,
    .xTitle = {235, 325, "Frequency [kHz]"},
    .xTicks = {wideFreqRows, 65, {92, 292}, {92, 292}, {482, 292}},  // -60..60 kHz
    .yTitleFont = CClassicView::kUprightFont,
    .yTitle = {30, 230, "Amplitude [dB]"},
    .yTicks = kLevelTicks,
    .curveStart = PlotPoint{100, 50},
};

}  // namespace

CYalticDoc* CYalticView::GetDocument() const
{
    // The ASSERT checks only in debug builds; a release build casts without the check.
    ASSERT(CView::GetDocument() && CView::GetDocument()->IsKindOf(RUNTIME_CLASS(CYalticDoc)));
    return static_cast<CYalticDoc*>(CView::GetDocument());
}

void CYalticView::OnDraw(CDC* pDC)
{
    CYalticDoc* pDoc = GetDocument();
    ASSERT_VALID(pDoc);

    // Mode 1 with m_responseType 3 falls into the default case and draws nothing.
    if (m_displayMode == 0) {
        PlotTimeResponse(pDC);
    } else if (m_displayMode == 1) {
        switch (m_responseType) {
        case 0:
            DrawAmplitudeFrame(pDC);
            PlotFrequencyResponse(pDC);
            break;
        case 1:
            DrawPhaseFrame(pDC);
            PlotFrequencyResponse(pDC);
            break;
        case 2:
            DrawWideAmplitudeFrame(pDC);
            PlotWideAmplitudeResponse(pDC);
            break;
        default:
            break;
        }
    }
}

void CYalticView::DrawAmplitudeFrame(CDC* pDC)
{
    DrawGraphFrame(Zoomed(pDC), kAmplitudeFrame);
}

void CYalticView::DrawPhaseFrame(CDC* pDC)
{
    DrawGraphFrame(Zoomed(pDC), kPhaseFrame);
}

void CYalticView::DrawWideAmplitudeFrame(CDC* pDC)
{
    DrawGraphFrame(Zoomed(pDC), kWideAmplitudeFrame);
}

void CYalticView::PlotFrequencyResponse(CDC* pDC)
{
    const double pi = acos(-1.0);
    // Sixteen points from 0 to 15000 Hz in 1 kHz steps. Gain and phase are both computed at each
    // point, and m_responseType picks which one is plotted.
    for (int i = 0; i <= 15; i++) {
        const double f = 1000.0 * i;
        const SectionTerms terms = EvaluateSection(f, m_a, m_b, pi);
        const double gain = GainInDb(terms);
        const double phase = PhaseInRadians(terms, pi);
        if (m_responseType == 0)
            PlotAmplitudePoint(pDC, f, gain);
        else if (m_responseType == 1)
            PlotPhasePoint(pDC, f, phase);
    }
}

void CYalticView::PlotWideAmplitudeResponse(CDC* pDC)
{
    const double pi = acos(-1.0);
    // Forty-nine points from -60000 to 60000 Hz in 2500 Hz steps. With real coefficients the
    // negative half mirrors the positive gains.
    for (int i = -24; i <= 24; i++) {
        const double f = 2500.0 * i;
        PlotWideAmplitudePoint(pDC, f, GainInDb(EvaluateSection(f, m_a, m_b, pi)));
    }
}

// 70 units per 3 kHz (the factor is this double literal) and 2 units per dB.
void CYalticView::PlotAmplitudePoint(CDC* pDC, double frequency, double gain)
{
    const double k = frequency / 1000.0;
    // At 3000 Hz, k = 3 and x = 70 + 100 = 170, the second tick; -40 dB gives y = 130, the second
    // level tick.
    Zoomed(pDC).LineTo(23.333333333333332 * k + 100.0, 50.0 - 2.0 * gain);
}

// 80 units per 1.2 rad.
void CYalticView::PlotPhasePoint(CDC* pDC, double frequency, double phase)
{
    const double k = frequency / 1000.0;
    // The factor is 80 / 1.2, so -1.2 rad lands at y 130 and -3.6 rad at y 290.
    Zoomed(pDC).LineTo(23.333333333333332 * k + 100.0, 50.0 - 66.66666666666667 * phase);
}

// 65 units per 20 kHz from -60 kHz at x 100.
void CYalticView::PlotWideAmplitudePoint(CDC* pDC, double frequency, double gain)
{
    const double k = frequency / 1000.0;
    // -60 kHz maps to x 100, and 60 kHz to 120 * 3.25 + 100 = 490, the frame's right edge.
    Zoomed(pDC).LineTo((k + 60.0) * 3.25 + 100.0, 50.0 - 2.0 * gain);
}

void CYalticView::PlotTimeResponse(CDC* pDC)
{
    const double pi = acos(-1.0);
    // The delay line is cleared first so that every repaint starts the section from rest.
    // SectionStep then shifts m_v once per call, so the samples must go in as n = 0, 1, 2 and so
    // on.
    m_v[0] = m_v[1] = m_v[2] = 0;

    DrawWaveformLabels(pDC);
    // 391 samples give stems 5 units apart, from x 60 (n = 0) to x 2010 (n = 390).
    for (int n = 0; n <= 390; n++) {
        const double x = TimeResponseInput(m_inputType, n, m_sineFreq, m_samplingPeriod, pi);
        const double y = SectionStep(m_v, m_a, m_b, x);
        PlotInputSample(pDC, n, x);
        // TakeInputDialog sets m_outputScale to 10 after an impulse and to 1 after a step or sine.
        PlotOutputSample(pDC, n, m_outputScale * y);
    }
}

// A stem 50 units high per unit of value above the base line y 100.
void CYalticView::PlotInputSample(CDC* pDC, int n, double value)
{
    const ZoomedDC dc = Zoomed(pDC);
    const int X = (n + 12) * 5;
    dc.MoveTo(X, 100);
    // A unit sample draws from y 100 up to y 50; negative values go below the base line.
    dc.LineTo(X, -50.0 * value + 100.0);
}

// The same above the base line y 250.
void CYalticView::PlotOutputSample(CDC* pDC, int n, double value)
{
    const ZoomedDC dc = Zoomed(pDC);
    const int X = (n + 12) * 5;
    dc.MoveTo(X, 250);
    dc.LineTo(X, -50.0 * value + 250.0);
}

void CYalticView::DrawWaveformLabels(CDC* pDC)
{
    const ZoomedDC dc = Zoomed(pDC);
    const SelectedFont font(dc, kLabelFont);
    // The labels sit ten units above the stems' base lines at 100 and 250.
    dc.TextOut(6, 90, "Input ");
    dc.TextOut(6, 240, "Output");
}

void CYalticView::ShowFrequencyGraph(int responseType)
{
    m_displayMode = 1;
    m_responseType = responseType;
    // Erasing the background keeps the old graph from staying under the new one.
    Invalidate(TRUE);
}

void CYalticView::OnAmplitude()
{
    ShowFrequencyGraph(0);
}

void CYalticView::OnPhase()
{
    ShowFrequencyGraph(1);
}

void CYalticView::OnWideAmplitude()
{
    ShowFrequencyGraph(2);
}

void CYalticView::OnUpdateAmplitude(CCmdUI* pCmdUI)
{
    // Checks the button of the graph now shown; none of these three is checked during the time
    // response.
    pCmdUI->SetCheck(m_displayMode == 1 && m_responseType == 0);
}

void CYalticView::OnUpdatePhase(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_displayMode == 1 && m_responseType == 1);
}

void CYalticView::OnUpdateWideAmplitude(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_displayMode == 1 && m_responseType == 2);
}

void CYalticView::OnUpdateWaveform(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_displayMode == 0);
}

void CYalticView::OnWaveform()
{
    CDialog1 dlg;
    LoadInputDialog(dlg, m_inputType, m_sineFreq);
    // Cancel keeps every parameter and the current display.
    if (dlg.DoModal() != IDOK) return;
    TakeInputDialog(dlg, m_inputType, m_sineFreq, m_displayMode, m_outputScale);
    // 3 matches none of the frequency graphs, so their buttons lose their checks.
    m_responseType = 3;
    Invalidate(TRUE);
}

void CYalticView::OnDesign()
{
    CDialog2 dlg;
    // m_a and m_b are written back only after OK.
    LoadCoefficientDialog(dlg, m_a, m_b);
    if (dlg.DoModal() == IDOK) {
        TakeCoefficientDialog(dlg, m_a, m_b);
        Invalidate(TRUE);
    }
    // After OK and Cancel alike: the message only warns, the coefficients stay.
    if (IsUnstable(m_b[1], m_b[2])) MessageBox(kUnstableWarning, nullptr, 0);
}
