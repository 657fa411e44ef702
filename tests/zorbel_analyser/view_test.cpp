// zorbel's view drawn on a recording context: the two displays at their
// start values and at the edge cases, the zoom mapping, and the commands'
// values and check marks.
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "classicframe/zorbel/zorbel_view.h"
#include "classlib/core/cmdui.h"
#include "classlib/gdi/image_dc.h"
#include "classlib/gdi/metafile_dc.h"
#include "support/classic_view_test.h"
#include "resources/classic/classic_resources.h"

namespace {

// The tests use the `view` and Draw() that this base provides for zorbel's document, view and
// resources.
class ZorbelViewTest : public ClassicViewTest<CZorbelDoc, CZorbelView, &ZorbelResources> {};

// The spectrum display's frame at factor 1.0, call by call, with its title.
Records ExpectedFrame(MetaTextOut title)
{
    // Records are compared one by one, so this order of rectangle, fonts, texts and grids is part
    // of what the view must draw. The frame spans x 100..555 and y 30..305. Vertical grid lines
    // are 65 units apart per 20 Hz, and horizontal ones 55 units apart per 20 dB, from 40 dB at
    // the top to -60 at the bottom.
    return Concatenated({
        {MetaRectangle{100, 30, 555, 305}},
        InFont(1, RomanFont(20, 0),
               Concatenated({{MetaTextOut{270, 332, "Frequency [Hz]"}, title},
                             DottedGrid(2, {95, 307, "0"},
                                        {{{165, 30}, {165, 305}, {157, 307, "20"}},
                                         {{230, 30}, {230, 305}, {222, 307, "40"}},
                                         {{295, 30}, {295, 305}, {287, 307, "60"}},
                                         {{360, 30}, {360, 305}, {352, 307, "80"}},
                                         {{425, 30}, {425, 305}, {417, 307, "100"}},
                                         {{490, 30}, {490, 305}, {482, 307, "120"}}},
                                        {547, 307, "140"})})),
        InFont(3, RomanFont(20, 900), {MetaTextOut{30, 225, "Amplitude [dB]"}}),
        InFont(4, RomanFont(20, 0),
               DottedGrid(5, {67, 22, " 40"},
                          {{{100, 85}, {555, 85}, {67, 77, " 20"}},
                           {{100, 140}, {555, 140}, {67, 132, "  0"}},
                           {{100, 195}, {555, 195}, {67, 187, "-20"}},
                           {{100, 250}, {555, 250}, {67, 242, "-40"}}},
                          {67, 297, "-60"})),
    });
}

// Records of the frame before the first spectral line.
const std::size_t kFrameRecords = ExpectedFrame(MetaTextOut{0, 0, ""}).size();

// Label records of the signal display: a font is created and selected, the N text, row titles and
// caption follow, then the default font is restored and the created one deleted.
std::vector<MetaRecord> ExpectedLabels(const std::string& count, const std::string& caption)
{
    std::vector<MetaRecord> labels = {
        MetaCreateFont{1, RomanFont(20, 0)},
        MetaSelectObject{1},
        MetaTextOut{6, 6, count},
        MetaTextOut{6, 90, "Signal waveform"},
        MetaTextOut{6, 250, caption},
        MetaTextOut{6, 270, "signal waveform"},
        MetaSelectObject{kMetaDefaultFont},
        MetaDeleteObject{1},
    };
    // The size tests expect these labels without the count text.
    if (count.empty()) labels.erase(labels.begin() + 2);  // no count text
    return labels;
}

// The stems of the signal display, one (move-to, line-to) pair per row and sample.
struct Stem {
    MetaMoveTo base;
    MetaLineTo end;
};
struct SignalStems {
    std::vector<Stem> input, output;
};

SignalStems Stems(const std::vector<MetaRecord>& records, std::size_t first)
{
    SignalStems stems;
    // After the labels, each sample gives four records: the input row's move and line, then the
    // output row's move and line.
    EXPECT_EQ((records.size() - first) % 4, 0u);
    for (std::size_t i = first; i + 3 < records.size(); i += 4) {
        stems.input.push_back({std::get<MetaMoveTo>(records[i]), std::get<MetaLineTo>(records[i + 1])});
        stems.output.push_back({std::get<MetaMoveTo>(records[i + 2]), std::get<MetaLineTo>(records[i + 3])});
    }
    return stems;
}

// Spectral lines: a move-to on the bottom of the frame, a line-to up to the level.
std::vector<Stem> Lines(const std::vector<MetaRecord>& records, std::size_t first)
{
    std::vector<Stem> lines;
    // Each spectral line is two records; an odd remainder fails here.
    EXPECT_EQ((records.size() - first) % 2, 0u);
    for (std::size_t i = first; i + 1 < records.size(); i += 2)
        lines.push_back({std::get<MetaMoveTo>(records[i]), std::get<MetaLineTo>(records[i + 1])});
    return lines;
}

TEST_F(ZorbelViewTest, StartStateShowsTheSignalInTwoIdenticalRows)
{
    const auto records = Draw();
    const auto labels = ExpectedLabels("N=64", "Rectangular windowed");
    // The labels are followed by four records for each of the 64 samples.
    ASSERT_EQ(records.size(), labels.size() + 4 * 64);
    for (std::size_t i = 0; i < labels.size(); i++) EXPECT_EQ(records[i], labels[i]) << "record " << i;

    const SignalStems stems = Stems(records, labels.size());
    ASSERT_EQ(stems.input.size(), 64u);
    for (int i = 0; i < 64; i++) {
        // Samples are 3 units apart from x = 180. The upper row is based at y 100 and the lower at
        // y 270.
        const int x = 3 * i + 180;
        EXPECT_EQ(stems.input[i].base, (MetaMoveTo{x, 100})) << i;
        EXPECT_EQ(stems.input[i].end.x, x) << i;
        EXPECT_EQ(stems.output[i].base, (MetaMoveTo{x, 270})) << i;
        EXPECT_EQ(stems.output[i].end.x, x) << i;
        // With the rectangular window both rows have the same stem heights.
        EXPECT_EQ(stems.output[i].end.y - 270, stems.input[i].end.y - 100) << i;
    }
    EXPECT_EQ(stems.input[0].end, (MetaLineTo{180, 100}));  // x(0) = 0
    // 3 * 63 + 180 = 369.
    EXPECT_EQ(stems.input[63].end.x, 369);
}

TEST_F(ZorbelViewTest, HanningTapersTheLowerRowAndNamesItsWindow)
{
    view->OnHanningWindow();
    const auto records = Draw();
    const auto labels = ExpectedLabels("N=64", "Hanning windowed");
    for (std::size_t i = 0; i < labels.size(); i++) EXPECT_EQ(records[i], labels[i]) << "record " << i;
    const SignalStems stems = Stems(records, labels.size());
    ASSERT_EQ(stems.output.size(), 64u);
    EXPECT_EQ(stems.output[0].end, (MetaLineTo{180, 270}));  // w(0) = 0
    EXPECT_EQ(stems.output[32].end.y - 270, stems.input[32].end.y - 100);  // w(32) = 1
    for (int i = 0; i < 64; i++) {
        // Hanning weights do not exceed 1, so no lower stem is longer than its upper one.
        EXPECT_LE(std::abs(stems.output[i].end.y - 270), std::abs(stems.input[i].end.y - 100)) << i;
    }
}

TEST_F(ZorbelViewTest, SpectrumOfTheStartValues)
{
    view->OnShowSpectrum();
    const auto records = Draw();
    const auto frame = ExpectedFrame(MetaTextOut{150, 4, "Amplitude spectrum using a rectangular window"});
    ASSERT_EQ(records.size(), frame.size() + 2 * 33);
    for (std::size_t i = 0; i < frame.size(); i++) EXPECT_EQ(records[i], frame[i]) << "record " << i;

    const std::vector<Stem> lines = Lines(records, frame.size());
    for (int k = 0; k <= 32; k++) {
        const int x = 13 * k + 100;  // 4 Hz = 13 units
        EXPECT_EQ(lines[k].base, (MetaMoveTo{x, 305})) << k;
        EXPECT_EQ(lines[k].end.x, x) << k;
        EXPECT_LT(lines[k].end.y, 305) << "above the floor, k " << k;
    }
    // Levels map to y as 30 + (40 - dB) * 2.75. So 29.1 dB lands near 60 and 23.3 dB near 75.9,
    // and the lines end at 59 and 75.
    EXPECT_EQ(lines[20].end, (MetaLineTo{360, 59}));  // 80 Hz, 29.1 dB
    EXPECT_EQ(lines[13].end, (MetaLineTo{269, 75}));  // 52 Hz, 23.3 dB
    EXPECT_EQ(lines[32].base, (MetaMoveTo{516, 305}));
}

TEST_F(ZorbelViewTest, PaintedSpectrumLinesAreBlackUpToTheirLevel)
{
    view->OnShowSpectrum();
    // The view paints into a real image here, so pixels are checked rather than records.
    CImageDC dc(634, 354);
    view->OnDraw(&dc);
    const QImage& image = dc.Image();
    const QRgb black = qRgb(0, 0, 0);
    // 80 Hz at x = 360 rises from 305 to 59, over the dotted grid line there.
    for (int y = 60; y < 305; y++) EXPECT_EQ(image.pixel(360, y), black) << y;
    EXPECT_NE(image.pixel(360, 50), black);
    // 52 Hz at x = 269 rises to 75; above it is the white inside of the frame.
    EXPECT_EQ(image.pixel(269, 76), black);
    EXPECT_NE(image.pixel(269, 70), black);
}

TEST_F(ZorbelViewTest, BartlettCommandSetsFourAndRetitlesTheSpectrum)
{
    // Mode 1 is the spectrum display, set directly instead of by command.
    view->m_displayMode = 1;
    view->OnBartlettWindow();
    EXPECT_EQ(view->m_windowType, 4);
    const auto records = Draw();
    const auto frame = ExpectedFrame(MetaTextOut{160, 4, "Amplitude spectrum using a Bartlett window"});
    for (std::size_t i = 0; i < frame.size(); i++) EXPECT_EQ(records[i], frame[i]) << "record " << i;
}

TEST_F(ZorbelViewTest, TitlesAndCaptionsOfEveryWindow)
{
    struct Case {
        void (CZorbelView::*command)();
        int windowType;
        MetaTextOut title;
        const char* caption;
    };
    const Case cases[] = {
        {&CZorbelView::OnRectangularWindow, 0, {150, 4, "Amplitude spectrum using a rectangular window"},
         "Rectangular windowed"},
        {&CZorbelView::OnHanningWindow, 1, {160, 4, "Amplitude spectrum using a Hanning window"}, "Hanning windowed"},
        {&CZorbelView::OnHammingWindow, 2, {160, 4, "Amplitude spectrum using a Hamming window"}, "Hamming windowed"},
        {&CZorbelView::OnBlackmanWindow, 3, {160, 4, "Amplitude spectrum using a Blackman window"},
         "Blackman windowed"},
        {&CZorbelView::OnBartlettWindow, 4, {160, 4, "Amplitude spectrum using a Bartlett window"},
         "Bartlett windowed"},
    };
    for (const Case& c : cases) {
        (view.get()->*c.command)();
        EXPECT_EQ(view->m_windowType, c.windowType);
        view->OnShowSpectrum();
        // Record 4 is the title in the spectrum frame and the caption in the signal labels. The
        // rectangular title starts at x 150, the others at 160.
        EXPECT_EQ(Draw()[4], MetaRecord(c.title));
        view->OnShowSignal();
        EXPECT_EQ(Draw()[4], MetaRecord(MetaTextOut{6, 250, c.caption}));
    }
}

TEST_F(ZorbelViewTest, EightPointsGiveFiveLinesAndEightStems)
{
    view->m_pointCount = 8;
    view->OnShowSpectrum();
    const auto spectrum = Draw();
    const std::vector<Stem> lines = Lines(spectrum, kFrameRecords);
    ASSERT_EQ(lines.size(), 5u);
    const int xs[5] = {100, 204, 308, 412, 516};  // 0, 32, 64, 96, 128 Hz
    for (int k = 0; k < 5; k++) EXPECT_EQ(lines[k].base, (MetaMoveTo{xs[k], 305})) << k;

    view->OnShowSignal();
    const auto signal = Draw();
    const auto labels = ExpectedLabels("N=8", "Rectangular windowed");
    for (std::size_t i = 0; i < labels.size(); i++) EXPECT_EQ(signal[i], labels[i]) << "record " << i;
    EXPECT_EQ(Stems(signal, labels.size()).input.size(), 8u);
}

TEST_F(ZorbelViewTest, TwoPointsGiveLinesAtZeroAndOneHundredTwentyEightHertz)
{
    view->m_pointCount = 2;
    view->m_displayMode = 1;
    const auto records = Draw();
    const std::vector<Stem> lines = Lines(records, kFrameRecords);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].base, (MetaMoveTo{100, 305}));
    EXPECT_EQ(lines[1].base, (MetaMoveTo{516, 305}));
}

TEST_F(ZorbelViewTest, FiveHundredTwelvePointsRunPastTheWindow)
{
    view->m_pointCount = 512;
    const auto records = Draw();
    // The caption's text does not change the label count, so an empty caption serves only as an
    // offset.
    const SignalStems stems = Stems(records, ExpectedLabels("N=512", "").size());
    ASSERT_EQ(stems.input.size(), 512u);
    // Nothing stops the stems at the area's edge: 3 * 511 + 180 = 1713.
    EXPECT_EQ(stems.input.back().base, (MetaMoveTo{1713, 100}));
    EXPECT_EQ(stems.output.back().base, (MetaMoveTo{1713, 270}));
}

TEST_F(ZorbelViewTest, LargeValuesAreNotClipped)
{
    // With all three amplitudes at 1.0 the sum can approach 3. The stems rise past y = 0 but no
    // more than 150 units above their base.
    view->m_A0 = view->m_A1 = view->m_A2 = 1.0;
    view->m_pointCount = 512;
    const SignalStems stems = Stems(Draw(), ExpectedLabels("N=512", "").size());
    int top = 100;
    for (const Stem& s : stems.input) top = std::min(top, s.end.y);
    EXPECT_LT(top, 0) << "above the top of the view";
    EXPECT_GE(top, -50);
}

TEST_F(ZorbelViewTest, SilenceDrawsOnlyZeroLengthLines)
{
    // With no tones and A0 at 0, each level sits on the -60 floor, which is the frame bottom at
    // 305.
    view->m_A1 = view->m_A2 = 0.0;
    view->m_displayMode = 1;
    const auto records = Draw();
    for (const Stem& line : Lines(records, kFrameRecords)) EXPECT_EQ(line.end.y, 305);
}

TEST_F(ZorbelViewTest, ZoomScalesTheFrameAndTheFonts)
{
    struct Case {
        void (CZorbelView::*command)();
        MetaRectangle frame;
        int fontHeight;
    };
    // Each value is the 1.0 value times the factor, truncated. 555 * 5.64 = 3130.2 gives 3130, 305
    // * 0.177 = 53.985 gives 53, and the font's 20 * 0.177 gives 3.
    const Case cases[] = {
        {&CZorbelView::OnZoomIn, {564, 169, 3130, 1720}, 112},  // factor 5.64
        {&CZorbelView::OnZoomOut, {17, 5, 98, 53}, 3},          // factor 0.177
    };
    view->m_displayMode = 1;
    for (const Case& c : cases) {
        // The zoom-out case starts where the zoom-in case stopped, at the largest factor.
        for (int i = 0; i < 11; i++) (view.get()->*c.command)();  // to the end of the range
        const auto records = Draw();
        EXPECT_EQ(records[0], MetaRecord(c.frame));
        for (const auto& font : All<MetaCreateFont>(records)) EXPECT_EQ(font.font.height, c.fontHeight);
    }
}

TEST_F(ZorbelViewTest, SizesTheArraysCannotHoldDrawNoStemsAndNoLines)
{
    // 0 and 3 are not powers of two, and 1024 is past the largest size. The signal display then
    // keeps its labels without the count, and the spectrum keeps only its frame.
    for (int N : {0, 3, 1024}) {
        view->m_pointCount = N;
        view->m_displayMode = 0;
        EXPECT_EQ(Draw(), ExpectedLabels("", "Rectangular windowed")) << N;
        view->m_displayMode = 1;
        EXPECT_EQ(Draw().size(), kFrameRecords) << N;
    }
}

TEST_F(ZorbelViewTest, UnknownDisplayDrawsNothing)
{
    // Mode 2, neither display, produces no record at all.
    view->m_displayMode = 2;
    EXPECT_TRUE(Draw().empty());
}

// Records the check state that an update handler sets.
class CheckRecorder : public CCmdUI {
public:
    // The class records the value instead of acting on a menu; -1 means the handler never called
    // SetCheck.
    explicit CheckRecorder(UINT id) : CCmdUI(id) {}
    void SetCheck(int nCheck) override { checked = nCheck; }
    int checked = -1;
};

TEST_F(ZorbelViewTest, OnlyTheChosenWindowAndDisplayAreChecked)
{
    using Update = void (CZorbelView::*)(CCmdUI*);
    // Command ids paired with the update handler each is passed to; the Bartlett id comes second,
    // before Hanning.
    const std::pair<UINT, Update> windows[5] = {
        {32771, &CZorbelView::OnUpdateRectangularWindow}, {32772, &CZorbelView::OnUpdateBartlettWindow},
        {32773, &CZorbelView::OnUpdateHanningWindow},     {32774, &CZorbelView::OnUpdateHammingWindow},
        {32775, &CZorbelView::OnUpdateBlackmanWindow},
    };
    struct Step {
        void (CZorbelView::*command)();
        UINT checkedWindow;
        UINT checkedDisplay;
    };
    const Step steps[] = {
        {nullptr, 32771, 32778},
        {&CZorbelView::OnBartlettWindow, 32772, 32778},
        {&CZorbelView::OnShowSpectrum, 32772, 32779},
        {&CZorbelView::OnHanningWindow, 32773, 32779},
        {&CZorbelView::OnHammingWindow, 32774, 32779},
        {&CZorbelView::OnBlackmanWindow, 32775, 32779},
        {&CZorbelView::OnBlackmanWindow, 32775, 32779},
        {&CZorbelView::OnShowSignal, 32775, 32778},
        {&CZorbelView::OnRectangularWindow, 32771, 32778},
    };
    for (const Step& s : steps) {
        if (s.command) (view.get()->*s.command)();
        for (const auto& [id, update] : windows) {
            CheckRecorder ui(id);
            (view.get()->*update)(&ui);
            // At each step exactly one window id gets 1. Every other gets 0 rather than keeping
            // -1, so each handler must set its mark either way.
            EXPECT_EQ(ui.checked, id == s.checkedWindow ? 1 : 0) << id;
        }
        CheckRecorder signal(32778), spectrum(32779);
        view->OnUpdateShowSignal(&signal);
        view->OnUpdateShowSpectrum(&spectrum);
        EXPECT_EQ(signal.checked, s.checkedDisplay == 32778 ? 1 : 0);
        EXPECT_EQ(spectrum.checked, s.checkedDisplay == 32779 ? 1 : 0);
    }
}

}  // namespace
