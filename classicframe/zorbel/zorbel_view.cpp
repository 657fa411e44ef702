/*
 * Paints zorbel's two displays and handles the commands that switch between them. OnDraw picks a
 * path by display mode. The signal path loads the sampled test signal into the transform's working
 * arrays, applies the chosen window and draws raw and windowed stems. The spectrum path draws the
 * framed graph, transforms the signal and draws one line per frequency bin up to N/2. Window,
 * display and settings commands change the view's fields and then repaint, so nothing is cached
 * from one repaint to the next.
 */
#include "classicframe/zorbel/zorbel_view.h"

#include <cmath>
#include <string>

#include "classicframe/zorbel/settings_dialog.h"
#include "classicframe/zorbel/spectrum.h"
#include "classlib/core/cmdui.h"
#include "classlib/gdi/cdc.h"
#include "plotting/graph_frame.h"
#include "resources/classic/zorbel_ids.h"

#define new DEBUG_NEW

IMPLEMENT_DYNCREATE(CZorbelView, CClassicView)

BEGIN_MESSAGE_MAP(CZorbelView, CClassicView)
    ON_COMMAND(ID_RECTANGULAR_WINDOW, &CZorbelView::OnRectangularWindow)
    ON_COMMAND(ID_BARTLETT_WINDOW, &CZorbelView::OnBartlettWindow)
    ON_COMMAND(ID_HANNING_WINDOW, &CZorbelView::OnHanningWindow)
    ON_COMMAND(ID_HAMMING_WINDOW, &CZorbelView::OnHammingWindow)
    ON_COMMAND(ID_BLACKMAN_WINDOW, &CZorbelView::OnBlackmanWindow)
    ON_UPDATE_COMMAND_UI(ID_RECTANGULAR_WINDOW, &CZorbelView::OnUpdateRectangularWindow)
    ON_UPDATE_COMMAND_UI(ID_BARTLETT_WINDOW, &CZorbelView::OnUpdateBartlettWindow)
    ON_UPDATE_COMMAND_UI(ID_HANNING_WINDOW, &CZorbelView::OnUpdateHanningWindow)
    ON_UPDATE_COMMAND_UI(ID_HAMMING_WINDOW, &CZorbelView::OnUpdateHammingWindow)
    ON_UPDATE_COMMAND_UI(ID_BLACKMAN_WINDOW, &CZorbelView::OnUpdateBlackmanWindow)
    ON_COMMAND(ID_ZOOM_IN, &CZorbelView::OnZoomIn)
    ON_COMMAND(ID_ZOOM_OUT, &CZorbelView::OnZoomOut)
    ON_COMMAND(ID_SHOW_SIGNAL, &CZorbelView::OnShowSignal)
    ON_COMMAND(ID_SHOW_SPECTRUM, &CZorbelView::OnShowSpectrum)
    ON_UPDATE_COMMAND_UI(ID_SHOW_SIGNAL, &CZorbelView::OnUpdateShowSignal)
    ON_UPDATE_COMMAND_UI(ID_SHOW_SPECTRUM, &CZorbelView::OnUpdateShowSpectrum)
    ON_COMMAND(ID_SETTINGS, &CZorbelView::OnSettings)
END_MESSAGE_MAP()

namespace {

// Tick labels: Hz under the frequency axis, dB beside the level axis.
const char freqLabels[8][4] = {"0", "20", "40", "60", "80", "100", "120", "140"};
const char levelLabels[6][4] = {" 40", " 20", "  0", "-20", "-40", "-60"};

const auto freqRows = LabelRows(freqLabels);
const auto levelRows = LabelRows(levelLabels);

// 0 to 140 Hz, 65 units per 20 Hz; +40 to -60 dB, 55 units per 20 dB.
const GraphFrame kSpectrumFrame = {
    .left = 100, .top = 30, .right = 555, .bottom = 305,
    .labelFont = CClassicView::kLabelFont,
    .xTitle = {270, 332, "Frequency [Hz]"},
    .xTicks = {freqRows, 65, {95, 307}, {92, 307}, {547, 307}},
    .yTitleFont = CClassicView::kUprightFont,
    .yTitle = {30, 225, "Amplitude [dB]"},
    .yTicks = {levelRows, 55, {67, 22}, {67, 22}, {67, 297}},
};

// The spectrum's title by window type 0..4.
const PlotText spectrumTitles[5] = {
    {150, 4, "Amplitude spectrum using a rectangular window"},
    {160, 4, "Amplitude spectrum using a Hanning window"},
    {160, 4, "Amplitude spectrum using a Hamming window"},
    {160, 4, "Amplitude spectrum using a Blackman window"},
    {160, 4, "Amplitude spectrum using a Bartlett window"},
};
// Captions for the lower, windowed row. They are in the same order as spectrumTitles and the
// m_windowType values.
const char* const windowCaptions[5] = {
    "Rectangular windowed", "Hanning windowed", "Hamming windowed", "Blackman windowed", "Bartlett windowed",
};

// Guards both tables. With any other window type the title and caption are left out instead of
// being read from beyond the five entries.
bool IsWindowType(int windowType)
{
    return 0 <= windowType && windowType <= 4;
}

}  // namespace

// A checked downcast: debug builds assert that the attached document really is a CZorbelDoc before
// the static_cast.
CZorbelDoc* CZorbelView::GetDocument() const
{
    ASSERT(CView::GetDocument() && CView::GetDocument()->IsKindOf(RUNTIME_CLASS(CZorbelDoc)));
    return static_cast<CZorbelDoc*>(CView::GetDocument());
}

void CZorbelView::OnDraw(CDC* pDC)
{
    CZorbelDoc* pDoc = GetDocument();
    ASSERT_VALID(pDoc);

    // A display mode other than 0 or 1 paints nothing.
    if (m_displayMode == 0) {
        PlotSignal(pDC);
    } else if (m_displayMode == 1) {
        DrawGraphFrame(pDC);
        PlotSpectrum(pDC);
    }
}

// The constructor takes A0, A1, A2, f1, f2, Ts, which is not the order the settings dialog uses.
TestSignal CZorbelView::Signal() const
{
    return {m_A0, m_A1, m_A2, m_f1, m_f2, m_samplingPeriod};
}

void CZorbelView::DrawGraphFrame(CDC* pDC)
{
    // Works on a copy so the title can be set per window type without touching the shared
    // constant.
    GraphFrame frame = kSpectrumFrame;
    if (IsWindowType(m_windowType)) frame.title = spectrumTitles[m_windowType];
    ::DrawGraphFrame(Zoomed(pDC), frame);
}

void CZorbelView::PlotSpectrum(CDC* pDC)
{
    const int N = m_pointCount;
    if (!IsTransformSize(N)) return;  // the working arrays hold these sizes only
    // Bin spacing: with N = 64 and Ts = 1/256 s, df = 1/(64 × 1/256) = 4 Hz, so bins 0..32 cover
    // 0..128 Hz.
    const double df = 1 / (N * m_samplingPeriod);
    TransformSignal(Signal(), m_windowType, N);
    // Runs up to and including N/2, so N/2 + 1 lines are drawn.
    for (int i = 0; i <= N / 2; i++) PlotSpectrumLine(pDC, i * df, SpectrumLevel(i));
}

void CZorbelView::PlotSpectrumLine(CDC* pDC, double frequency, double level)
{
    const ZoomedDC dc = Zoomed(pDC);
    // At 3.25 units per Hz, 20 Hz spans 65 units, which matches the tick spacing; 0 Hz lands on
    // the frame's left edge at 100 and 140 Hz on its right edge at 555.
    const double x = 3.25 * frequency + 100.0;
    dc.MoveTo(x, 305);
    // Each line rises from the bottom edge at 305. The level maps at 2.75 units per dB: +40 dB
    // gives 30 (the top), 0 dB gives 140 and -60 dB gives 305.
    dc.LineTo(x, 140.0 - 2.75 * level);
}

void CZorbelView::PlotSignal(CDC* pDC)
{
    const int N = m_pointCount;
    // The labels are still drawn, but DrawWaveformLabels leaves out the N= line for such a size.
    if (!IsTransformSize(N)) {  // the working arrays hold these sizes only
        DrawWaveformLabels(pDC);
        return;
    }
    const TestSignal signal = Signal();
    pi = acos(-1.0);
    // Each repaint runs these steps in this order. The lower row plots Xr after ApplyWindow, while
    // the upper row recomputes every sample from the signal itself.
    IdentityBitReverse(N);
    StoreSignal(signal, N);
    ApplyWindow(m_windowType, N);
    DrawWaveformLabels(pDC);
    for (int i = 0; i < N; i++) {
        PlotInputSample(pDC, i, SignalSample(signal, i));
        PlotOutputSample(pDC, i, Xr[i]);
    }
}

void CZorbelView::PlotInputSample(CDC* pDC, int i, double value)
{
    const ZoomedDC dc = Zoomed(pDC);
    // Three units per sample starting at 180: N = 64 reaches 369 and N = 512 reaches 1713. Stems
    // hang from the baseline at 100, 50 units per unit of value, so a value of 1 ends at 50.
    const double x = 3 * i + 180;
    dc.MoveTo(x, 100);
    dc.LineTo(x, -50.0 * value + 100.0);
}

void CZorbelView::PlotOutputSample(CDC* pDC, int i, double value)
{
    const ZoomedDC dc = Zoomed(pDC);
    const double x = 3 * i + 180;
    // Same x spacing and scale as the upper row, but on a baseline of 270.
    dc.MoveTo(x, 270);
    dc.LineTo(x, -50.0 * value + 270.0);
}

void CZorbelView::DrawWaveformLabels(CDC* pDC)
{
    const ZoomedDC dc = Zoomed(pDC);
    const SelectedFont font(dc, kLabelFont);
    if (IsTransformSize(m_pointCount)) dc.TextOut(6, 6, "N=" + std::to_string(m_pointCount));
    dc.TextOut(6, 90, "Signal waveform");
    if (IsWindowType(m_windowType)) dc.TextOut(6, 250, windowCaptions[m_windowType]);
    dc.TextOut(6, 270, "signal waveform");
}

void CZorbelView::SetWindowType(int windowType)
{
    m_windowType = windowType;
    // Invalidate(TRUE) erases the background, so the whole view is redrawn from the new value.
    Invalidate(TRUE);
}

void CZorbelView::SetDisplayMode(int displayMode)
{
    m_displayMode = displayMode;
    Invalidate(TRUE);
}

// The command ids do not follow the window values: Bartlett is 32772 but 4.
void CZorbelView::OnRectangularWindow()
{
    SetWindowType(0);
}

void CZorbelView::OnBartlettWindow()
{
    SetWindowType(4);
}

void CZorbelView::OnHanningWindow()
{
    SetWindowType(1);
}

void CZorbelView::OnHammingWindow()
{
    SetWindowType(2);
}

void CZorbelView::OnBlackmanWindow()
{
    SetWindowType(3);
}

void CZorbelView::OnUpdateRectangularWindow(CCmdUI* pCmdUI)
{
    // Menu item and tool-bar button checks follow m_windowType, so a value outside 0..4 leaves
    // every window unchecked.
    pCmdUI->SetCheck(m_windowType == 0);
}

void CZorbelView::OnUpdateBartlettWindow(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_windowType == 4);
}

void CZorbelView::OnUpdateHanningWindow(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_windowType == 1);
}

void CZorbelView::OnUpdateHammingWindow(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_windowType == 2);
}

void CZorbelView::OnUpdateBlackmanWindow(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_windowType == 3);
}

void CZorbelView::OnShowSignal()
{
    SetDisplayMode(0);
}

void CZorbelView::OnShowSpectrum()
{
    SetDisplayMode(1);
}

void CZorbelView::OnUpdateShowSignal(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_displayMode == 0);
}

void CZorbelView::OnUpdateShowSpectrum(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_displayMode == 1);
}

void CZorbelView::OnSettings()
{
    CDialog1 dlg;
    // Only amplitudes, frequencies and N pass through the dialog. The sampling period, window type
    // and display mode stay unchanged.
    LoadSettingsDialog(dlg, m_A0, m_A1, m_f1, m_A2, m_f2, m_pointCount);
    if (dlg.DoModal() != IDOK) return;  // Cancel: nothing changes, nothing is repainted
    TakeSettingsDialog(dlg, m_A0, m_A1, m_f1, m_A2, m_f2, m_pointCount);
    // Repaints once after the new values have been taken.
    Invalidate(TRUE);
}
