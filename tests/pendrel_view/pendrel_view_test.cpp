/*
 * Checks the filter view's drawing and commands by recording its drawing calls as metafile records
 * and comparing them one by one. The frequency display is a fixed frame plus a 15001-point
 * amplitude curve. The time displays are two rows of 391 stems, input above and output below.
 * Command tests switch the display mode, input type and output scale, then read the check marks
 * back through a recording CCmdUI. Dialog commands are answered by a queued timer callback, which
 * must be set up before the command blocks in its modal loop.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "classicframe/pendrel/fir_design.h"
#include "classicframe/pendrel/pendrel_view.h"
#include "classlib/core/cmdui.h"
#include "classlib/gdi/metafile_dc.h"
#include "support/classic_view_test.h"
#include "classlib/res/resource_set.h"
#include "resources/classic/classic_resources.h"

namespace {

class PendrelViewTest : public ClassicViewTest<CPendrelDoc, CPendrelView, &PendrelResources> {};

// The amplitude display's frame at zoom 1.0, call by call.
Records ExpectedFrame()
{
    // The plot box spans x 100..550 for 0..15 kHz (30 px per kHz, grid every 3 kHz) and y 30..300
    // for +20..-100 dB (2.25 px per dB, grid every 20 dB), so 0 dB lies at y 75.
    return Concatenated({
        {MetaRectangle{100, 30, 550, 300}},
        InFont(1, RomanFont(20, 0),
               Concatenated({{MetaTextOut{266, 328, "Frequency [kHz]"}},
                             DottedGrid(2, {96, 300, "0"},
                                        {{{190, 30}, {190, 300}, {182, 300, "3"}},
                                         {{280, 30}, {280, 300}, {272, 300, "6"}},
                                         {{370, 30}, {370, 300}, {362, 300, "9"}},
                                         {{460, 30}, {460, 300}, {452, 300, "12"}}},
                                        {542, 300, "15"})})),
        InFont(3, RomanFont(20, 900), {MetaTextOut{30, 220, "Amplitude [dB]"}}),
        InFont(4, RomanFont(20, 0),
               DottedGrid(5, {68, 21, "  20"},
                          {{{100, 75}, {550, 75}, {66, 66, "   0"}},
                           {{100, 120}, {550, 120}, {66, 111, " -20"}},
                           {{100, 165}, {550, 165}, {66, 156, " -40"}},
                           {{100, 210}, {550, 210}, {66, 201, " -60"}},
                           {{100, 255}, {550, 255}, {66, 246, " -80"}}},
                          {62, 290, "-100"})),
    });
}

TEST_F(PendrelViewTest, StartStateDrawsTheFrameThenTheAmplitudeCurve)
{
    const auto records = Draw();
    const auto frame = ExpectedFrame();
    // One move-to, then one line-to for each hertz from 0 to 15000 inclusive.
    ASSERT_EQ(records.size(), frame.size() + 1 + 15001);
    for (std::size_t i = 0; i < frame.size(); i++) EXPECT_EQ(records[i], frame[i]) << "record " << i;

    // The curve: a move-to at 0 Hz, then one line-to per hertz.
    EXPECT_EQ(records[frame.size()], MetaRecord(MetaMoveTo{100, 75}));  // -0.186 dB
    const std::size_t firstPoint = frame.size() + 1;
    EXPECT_EQ(records[firstPoint], MetaRecord(MetaLineTo{100, 75}));
    // 5000 Hz lands at x = 100 + 5000 × 0.03 = 250, and -2.85 dB at y = 75 + 2.85 × 2.25 = 81.4,
    // truncated to 81.
    EXPECT_EQ(records[firstPoint + 5000], MetaRecord(MetaLineTo{250, 81}));   // -2.85 dB
    EXPECT_EQ(records[firstPoint + 5400], MetaRecord(MetaLineTo{262, 99}));   // -10.9 dB
    EXPECT_EQ(records[firstPoint + 15000], MetaRecord(MetaLineTo{550, 155}));  // -35.7 dB
    for (std::size_t i = firstPoint; i < records.size(); i++) {
        ASSERT_TRUE(std::holds_alternative<MetaLineTo>(records[i])) << "record " << i;
    }
}

TEST_F(PendrelViewTest, LevelsAtOrBelowMinusOneHundredLieOnTheBottomLine)
{
    // Half order 1 with both coefficients zero gives zero magnitude at every frequency, so every
    // point must land on the bottom line y 300.
    view->m_halfOrder = 1;
    hr[0] = 0.0;  // zero magnitude everywhere: log10(0) is -inf
    hr[1] = 0.0;
    CMetaFileDC dc;
    view->PlotResponse(&dc);
    const auto points = All<MetaLineTo>(dc.Records());
    ASSERT_EQ(points.size(), 15001u);
    for (const auto& p : points) EXPECT_EQ(p.y, 300);
    EXPECT_EQ(points.back().x, 550);
}

// Stem ends (the line-tos) of the input and output rows, by sample index.
struct Stems {
    std::vector<MetaLineTo> input, output;
};

// For each sample the records hold a move-to and a line-to for the input row, then the same for
// the output row. Stems stand at x = 5n + 60 on base lines y 100 and 250, so n = 390 ends at x
// 2010.
Stems TimeResponseStems(const std::vector<MetaRecord>& records)
{
    Stems stems;
    const auto moves = All<MetaMoveTo>(records);
    const auto lines = All<MetaLineTo>(records);
    EXPECT_EQ(moves.size(), 2u * 391);
    EXPECT_EQ(lines.size(), 2u * 391);
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
        const int n = static_cast<int>(i / 2);
        EXPECT_EQ(moves[i], (MetaMoveTo{5 * n + 60, 100}));
        EXPECT_EQ(moves[i + 1], (MetaMoveTo{5 * n + 60, 250}));
        stems.input.push_back(lines[i]);
        stems.output.push_back(lines[i + 1]);
    }
    return stems;
}

TEST_F(PendrelViewTest, ImpulseResponseShowsTheDoubledCoefficients)
{
    // An input of height 1 reaches y 50, 50 px above its base line, so one unit is 50 px; the
    // output scale of 2.0 in this mode doubles each coefficient, 0.346667 × 2 × 50 = 34.7 px above
    // 250.
    view->OnImpulseResponse();
    const auto records = Draw();
    const std::vector<MetaRecord> labels = {
        MetaCreateFont{1, RomanFont(20, 0)}, MetaSelectObject{1},
        MetaTextOut{6, 90, "Input "},        MetaTextOut{6, 240, "Output"},
        MetaTextOut{6, 6, "LPF"},            MetaSelectObject{kMetaDefaultFont},
        MetaDeleteObject{1},
    };
    ASSERT_GE(records.size(), labels.size());
    // The font is created and selected, the three labels are written, and the font is released
    // before any stem is drawn.
    for (std::size_t i = 0; i < labels.size(); i++) EXPECT_EQ(records[i], labels[i]);

    const auto stems = TimeResponseStems(records);
    ASSERT_EQ(stems.input.size(), 391u);
    EXPECT_EQ(stems.input[0], (MetaLineTo{60, 50}));
    for (int n = 1; n <= 390; n++) EXPECT_EQ(stems.input[n], (MetaLineTo{5 * n + 60, 100})) << n;
    EXPECT_EQ(stems.output[16], (MetaLineTo{140, 215}));  // 250 - 50 * 0.693333
    // Half order 16 gives 33 taps, so output appears only at n 0..32, symmetric about n 16; later
    // samples sit on the base line.
    for (int n = 0; n <= 32; n++) {
        EXPECT_EQ(stems.output[n].y, stems.output[32 - n].y) << "symmetric about n = 16; n = " << n;
    }
    for (int n = 33; n <= 390; n++) EXPECT_EQ(stems.output[n].y, 250) << n;
    EXPECT_EQ(stems.output[390].x, 2010);
}

TEST_F(PendrelViewTest, StepResponseSettlesAtTheDcGain)
{
    view->OnStepResponse();
    const auto stems = TimeResponseStems(Draw());
    ASSERT_EQ(stems.input.size(), 391u);
    for (const auto& stem : stems.input) EXPECT_EQ(stem.y, 50);
    // From n 32 on every tap sees the step, so the output is the coefficient sum 0.978818, 48.9 px
    // above 250, truncated to 201.
    for (int n = 32; n <= 390; n++) EXPECT_EQ(stems.output[n].y, 201) << n;  // gain 0.978818
}

TEST_F(PendrelViewTest, SinesPassTheLowPassSixteenSamplesLate)
{
    // Sets the same state that OnSineResponse leaves after OK.
    view->m_displayMode = 0;
    view->m_inputType = 2;
    view->m_outputScale = 1.0;
    const auto stems = TimeResponseStems(Draw());
    ASSERT_EQ(stems.input.size(), 391u);
    for (int n = 0; n <= 390; n++) {
        EXPECT_GE(stems.input[n].y, 10) << n;
        // Once the 33 taps hold no start-up zeros, the output is the input
        // delayed by 16 samples at nearly the same height above its base line.
        if (n >= 16 && n + 16 <= 390) {
            EXPECT_NEAR(250 - stems.output[n + 16].y, 100 - stems.input[n].y, 6) << n;
        }
    }
}

TEST_F(PendrelViewTest, ZoomScalesEveryCoordinateAndFontHeight)
{
    // Each coordinate and font height is multiplied by 1.41 and truncated: 30 becomes 42.3, then
    // 42; 300 becomes 423; height 20 becomes 28; text y 328 becomes 462.
    view->OnZoomIn();  // level 1: factor 1.41
    const auto records = Draw();
    EXPECT_EQ(records[0], MetaRecord(MetaRectangle{141, 42, 775, 423}));
    EXPECT_EQ(records[1], MetaRecord(MetaCreateFont{1, RomanFont(28, 0)}));
    EXPECT_EQ(records[3], MetaRecord(MetaTextOut{375, 462, "Frequency [kHz]"}));
    const auto moves = All<MetaMoveTo>(records);
    EXPECT_EQ(moves.back(), (MetaMoveTo{141, 106}));  // (100, 75.42) times 1.41, truncated
    EXPECT_EQ(All<MetaLineTo>(records).back(), (MetaLineTo{775, 219}));  // (550, 155.35) times 1.41
}

// Records the check state that an update handler sets.
class CheckRecorder : public CCmdUI {
public:
    explicit CheckRecorder(UINT id) : CCmdUI(id) {}
    void SetCheck(int nCheck) override { checked = nCheck; }
    // Stays -1 until SetCheck is called, so a handler that never sets a mark shows up.
    int checked = -1;
};

TEST_F(PendrelViewTest, CommandsSwitchTheDisplayAndTheirCheckMarks)
{
    struct Step {
        void (CPendrelView::*command)();
        int displayMode, inputType;
        double outputScale;
        int impulse, step, sine, frequency;  // expected check marks
    };
    // The first row checks the start state with no command: frequency display, input type 0, scale
    // 2.0. OnFrequencyResponse changes only the display mode and keeps the step input and the
    // scale of 1.0 from the row before.
    const Step steps[] = {
        {nullptr, 1, 0, 2.0, 0, 0, 0, 1},
        {&CPendrelView::OnStepResponse, 0, 1, 1.0, 0, 1, 0, 0},
        {&CPendrelView::OnFrequencyResponse, 1, 1, 1.0, 0, 0, 0, 1},
        {&CPendrelView::OnImpulseResponse, 0, 0, 2.0, 1, 0, 0, 0},
    };
    for (const auto& s : steps) {
        if (s.command) (view.get()->*s.command)();
        EXPECT_EQ(view->m_displayMode, s.displayMode);
        EXPECT_EQ(view->m_inputType, s.inputType);
        EXPECT_EQ(view->m_outputScale, s.outputScale);
        CheckRecorder impulse(32773), step(32774), sine(32775), frequency(32771);
        view->OnUpdateImpulseResponse(&impulse);
        view->OnUpdateStepResponse(&step);
        view->OnUpdateSineResponse(&sine);
        view->OnUpdateFrequencyResponse(&frequency);
        EXPECT_EQ(impulse.checked, s.impulse);
        EXPECT_EQ(step.checked, s.step);
        EXPECT_EQ(sine.checked, s.sine);
        EXPECT_EQ(frequency.checked, s.frequency);
    }
}

// Ends the modal dialog that the command opens with the button of the given id.
void AnswerDialogWith(int buttonId)
{
    // A zero-delay single shot runs on the next turn of the event loop, which is inside the modal
    // loop the command starts. A button matches by its controlId property or, for IDOK and
    // IDCANCEL, by its caption; with no match the dialog is ended through done(buttonId).
    QTimer::singleShot(0, [buttonId] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        for (auto* button : dialog->findChildren<QAbstractButton*>()) {
            if (button->property("controlId").toInt() == buttonId || (buttonId == IDOK && button->text() == "OK") ||
                (buttonId == IDCANCEL && button->text() == QString::fromUtf8("ｷｬﾝｾﾙ"))) {
                button->click();
                return;
            }
        }
        static_cast<QDialog*>(dialog)->done(buttonId);
    });
}

TEST_F(PendrelViewTest, DesignDialogOkTakesTheParametersCancelKeepsThem)
{
    // Cancel leaves the design parameters as they were.
    view->m_halfOrder = 10;
    AnswerDialogWith(IDCANCEL);
    view->OnDesign();
    EXPECT_EQ(view->m_halfOrder, 10);

    view->m_halfOrder = 7;  // the dialog shows order 14 and gives it back
    view->m_filterType = 2;
    view->m_windowType = 1;
    AnswerDialogWith(IDOK);
    view->OnDesign();
    EXPECT_EQ(view->m_halfOrder, 7);
    EXPECT_EQ(view->m_filterType, 2);
    EXPECT_EQ(view->m_windowType, 1);
    // The dialog is not edited, so alpha keeps its start value of 6.5.
    EXPECT_EQ(view->m_kaiserAlpha, 6.5);
    EXPECT_EQ(view->m_displayMode, 1) << "a design keeps the display";
}

TEST_F(PendrelViewTest, SineDialogOkSwitchesToTheSineInput)
{
    // Cancel keeps the frequency display and input type 0 from the start state.
    AnswerDialogWith(IDCANCEL);
    view->OnSineResponse();
    EXPECT_EQ(view->m_displayMode, 1);
    EXPECT_EQ(view->m_inputType, 0);

    AnswerDialogWith(IDOK);
    // OK switches to the time display with the sine input at scale 1.0; the untouched dialog gives
    // back the start amplitudes and frequencies.
    view->OnSineResponse();
    EXPECT_EQ(view->m_displayMode, 0);
    EXPECT_EQ(view->m_inputType, 2);
    EXPECT_EQ(view->m_outputScale, 1.0);
    EXPECT_EQ(view->m_f1, 500.0);
    EXPECT_EQ(view->m_a1, 0.6);
    EXPECT_EQ(view->m_a3, 0.7);
}

}  // namespace
