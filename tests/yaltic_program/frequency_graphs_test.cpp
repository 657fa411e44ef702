// The three frequency graphs: frames call by call, and the curves' points.
#include <cmath>

#include "yaltic_view_fixture.h"

namespace {

using FrequencyGraphTest = YalticViewTest;

// The attributes of the pen that every grid in the frame is drawn with.
const PenAttributes kDottedPen{PS_DOT, 1, 0};

// What differs between the three frames (coordinates at zoom 1.0).
struct FrameText {
    // The x of the frame's right edge; its left, top and bottom stay at 100, 50 and 290.
    int right;
    MetaTextOut freqTitle;
    std::vector<MetaTextOut> freqLabels;  // gridLines + 2, in drawing order
    MetaTextOut yTitle;
    std::vector<MetaTextOut> yLabels;     // 4
};

// The labels sit 70 apart at x = 96 + 70·i, four pixels left of each vertical grid line at 100 +
// 70·i, for 0 to 15 kHz in 3 kHz steps.
const FrameText kAmplitude = {
    450,
    {230, 320, "Frequency [kHz]"},
    {{96, 292, "0"}, {166, 292, "3"}, {236, 292, "6"}, {306, 292, "9"}, {376, 292, "12"}, {446, 292, "15"}},
    {30, 230, "Amplitude [dB]"},
    {{66, 40, "   0"}, {66, 120, " -40"}, {66, 200, " -80"}, {62, 280, "-120"}},
};

const FrameText kPhase = {
    450,
    {230, 320, "Frequency [kHz]"},
    kAmplitude.freqLabels,
    {30, 210, "Phase [rad]"},
    {{68, 40, "  0"}, {68, 120, "-1.2"}, {68, 200, "-2.4"}, {68, 280, "-3.6"}},
};

// Seven labels 65 apart from -60 to 60 kHz give five inner lines, and the frame runs to 490 = 100
// + 6·65.
const FrameText kWideAmplitude = {
    490,
    {235, 325, "Frequency [kHz]"},
    {{92, 292, "-60"}, {157, 292, "-40"}, {222, 292, "-20"}, {287, 292, "0"}, {352, 292, "20"},
     {417, 292, "40"}, {482, 292, "60"}},
    {30, 230, "Amplitude [dB]"},
    kAmplitude.yLabels,
};

// Appends records one by one, in order.
template <class... Records>
void Append(std::vector<MetaRecord>& out, const Records&... records)
{
    (out.emplace_back(records), ...);
}

// A frame, call by call, with its grid lines where the labels say.
std::vector<MetaRecord> ExpectedFrame(const FrameText& f)
{
    const int gridLines = static_cast<int>(f.freqLabels.size()) - 2;
    const int step = gridLines == 4 ? 70 : 65;
    std::vector<MetaRecord> r;
    // Font object 1 serves the frequency title and labels; the dotted pen, object 2, is created
    // after the title, so the title is not drawn with it.
    Append(r, MetaRectangle{100, 50, f.right, 290}, MetaCreateFont{1, RomanFont(20, 0)}, MetaSelectObject{1},
           f.freqTitle, MetaCreatePen{2, kDottedPen}, MetaSelectObject{2}, f.freqLabels[0]);
    for (int i = 1; i <= gridLines; i++)
        Append(r, MetaMoveTo{100 + step * i, 50}, MetaLineTo{100 + step * i, 290}, f.freqLabels[i]);
    Append(r, f.freqLabels.back(), MetaSelectObject{kMetaDefaultPen}, MetaDeleteObject{2},
           MetaSelectObject{kMetaDefaultFont}, MetaDeleteObject{1});
    // Object 3 has an escapement of 900 tenths of a degree, so the vertical title is drawn
    // upright; it is created and deleted on its own.
    Append(r, MetaCreateFont{3, RomanFont(20, 900)}, MetaSelectObject{3}, f.yTitle,
           MetaSelectObject{kMetaDefaultFont}, MetaDeleteObject{3});
    Append(r, MetaCreateFont{4, RomanFont(20, 0)}, MetaSelectObject{4}, MetaCreatePen{5, kDottedPen},
           MetaSelectObject{5}, f.yLabels[0]);
    // Only two inner horizontal lines are drawn, at y 130 and 210; each value label sits 10 above
    // its line, or above the frame edge.
    for (int i = 1; i <= 2; i++)
        Append(r, MetaMoveTo{100, 50 + 80 * i}, MetaLineTo{f.right, 50 + 80 * i}, f.yLabels[i]);
    // The frame ends with a move to (100, 50); the curve that follows consists only of LineTo
    // records.
    Append(r, f.yLabels[3], MetaSelectObject{kMetaDefaultPen}, MetaDeleteObject{5},
           MetaSelectObject{kMetaDefaultFont}, MetaDeleteObject{4}, MetaMoveTo{100, 50});
    return r;
}

struct GraphCase {
    const char* name;
    // The view command that selects this graph before it is drawn.
    void (CYalticView::*command)();
    const FrameText* frame;
    std::vector<MetaLineTo> points;
};

std::vector<MetaLineTo> OnZeroToFifteenKHz(const std::vector<int>& ys)
{
    // x = 100 + 350·k/15, truncated: k = 1 gives 123.33, so 123, and k = 2 gives 146.67, so 146.
    const int xs[] = {100, 123, 146, 170, 193, 216, 240, 263, 286, 310, 333, 356, 380, 403, 426, 450};
    std::vector<MetaLineTo> points;
    for (std::size_t i = 0; i < ys.size(); i++) points.push_back({xs[i], ys[i]});
    return points;
}

TEST_F(FrequencyGraphTest, FramesAndCurvesWithTheDefaults)
{
    // The wide graph: 8.125 units apart from x 100, truncated; about 0 dB
    // every 30 kHz, the floor in between.
    std::vector<MetaLineTo> wide;
    for (int i = -24; i <= 24; i++) wide.push_back({static_cast<int>((i + 24) * 8.125 + 100), -1});
    // Heights follow the frame's scales: 2 px per dB down from 0 dB at y 50, and 80 px per 1.2 rad
    // of phase. A point at y 290 lies on the frame's bottom.
    const GraphCase cases[] = {
        {"amplitude", &CYalticView::OnAmplitude, &kAmplitude,
         OnZeroToFifteenKHz({50, 50, 52, 60, 68, 77, 84, 92, 99, 106, 114, 123, 134, 149, 174, 290})},
        {"phase", &CYalticView::OnPhase, &kPhase,
         OnZeroToFifteenKHz({50, 88, 133, 172, 197, 213, 223, 230, 236, 240, 244, 248, 251, 254, 256, 259})},
        {"wide amplitude", &CYalticView::OnWideAmplitude, &kWideAmplitude, wide},
    };
    for (const GraphCase& c : cases) {
        (view.get()->*c.command)();
        const auto records = Draw();
        const auto frame = ExpectedFrame(*c.frame);
        // Exactly the frame plus one LineTo per point, so a point that is skipped or added shows
        // up as a count mismatch.
        ASSERT_EQ(records.size(), frame.size() + c.points.size()) << c.name;
        for (std::size_t i = 0; i < frame.size(); i++) EXPECT_EQ(records[i], frame[i]) << c.name << " record " << i;
        for (std::size_t i = 0; i < c.points.size(); i++) {
            const MetaRecord& r = records[frame.size() + i];
            ASSERT_TRUE(std::holds_alternative<MetaLineTo>(r)) << c.name << " point " << i;
            const MetaLineTo p = std::get<MetaLineTo>(r);
            EXPECT_EQ(p.x, c.points[i].x) << c.name << " point " << i;
            // A negative expected y leaves the height unchecked, as for the wide curve's points.
            if (c.points[i].y >= 0) {
                EXPECT_EQ(p.y, c.points[i].y) << c.name << " point " << i;
            }
        }
    }
}

TEST_F(FrequencyGraphTest, WideGraphRepeatsEvery30kHz)
{
    view->OnWideAmplitude();
    const auto points = All<MetaLineTo>(Draw());
    // Seven grid LineTo records, five vertical and two horizontal, come before the 49 curve
    // points.
    ASSERT_EQ(points.size(), 7u + 49);  // the frame's grid lines first
    // 2.5 kHz per point, so -60 kHz maps to index 0, 0 kHz to 24 and 60 kHz to 48.
    auto at = [&](int kHz) { return points[7 + (kHz + 60) * 2 / 5]; };
    for (int kHz : {-60, -30, 0, 30, 60}) EXPECT_EQ(at(kHz).y, 50) << kHz;
    for (int kHz : {-45, -15, 15, 45}) EXPECT_EQ(at(kHz).y, 290) << kHz;
    // x = 100 + 8.125·i, truncated: i = 7 gives 156.875, so 156, and i = 8 gives exactly 165.
    const int firstXs[] = {100, 108, 116, 124, 132, 140, 148, 156, 165};
    for (int i = 0; i < 9; i++) EXPECT_EQ(points[7 + i].x, firstXs[i]) << i;
    EXPECT_EQ(points.back().x, 490);
}

TEST_F(FrequencyGraphTest, WithoutFeedForwardEveryAmplitudeLiesOnTheFloor)
{
    view->m_a[0] = view->m_a[1] = view->m_a[2] = 0.0;
    for (auto command : {&CYalticView::OnAmplitude, &CYalticView::OnWideAmplitude}) {
        (view.get()->*command)();
        const auto records = Draw();
        const auto moves = All<MetaMoveTo>(records);
        ASSERT_FALSE(moves.empty());
        EXPECT_EQ(moves.back(), (MetaMoveTo{100, 50}));
        const auto points = All<MetaLineTo>(records);
        // The frame has six grid LineTo records on the 0 to 15 kHz graph (4 + 2) and seven on the
        // wide one (5 + 2); m_responseType, as the command left it, tells the two apart.
        const std::size_t grid = view->m_responseType == 0 ? 6 : 7;
        ASSERT_GT(points.size(), grid);
        for (std::size_t i = grid; i < points.size(); i++) EXPECT_EQ(points[i].y, 290) << i;
    }
}

TEST_F(FrequencyGraphTest, PhaseWithoutANumberDrawsNoPoint)
{
    // A zero numerator gives P = Q = 0 at every frequency: the phase is NaN
    // and has no device coordinate; the frame stands alone.
    view->m_a[0] = view->m_a[1] = view->m_a[2] = 0.0;
    view->OnPhase();
    const auto records = Draw();
    // No LineTo follows the frame, so the whole record list equals the frame alone.
    EXPECT_EQ(records, ExpectedFrame(kPhase));
}

TEST_F(FrequencyGraphTest, APoleOnAPlottedFrequencyLeavesThatPointOut)
{
    // b1 = 2, b2 = -1: a double pole at 0 Hz, the denominator exactly zero
    // there. The infinite gain has no device coordinate; the other points stand.
    view->m_b[1] = 2.0;
    // With these values the feedback side 1 - b1·z⁻¹ - b2·z⁻² becomes (1 - z⁻¹)², which is zero at
    // z = 1.
    view->m_b[2] = -1.0;
    view->OnAmplitude();
    const auto records = Draw();
    const auto frame = ExpectedFrame(kAmplitude);
    // Fifteen of the 16 points remain, and the first LineTo is the 1 kHz point at x 123.
    ASSERT_EQ(records.size(), frame.size() + 15);
    EXPECT_EQ(std::get<MetaLineTo>(records[frame.size()]).x, 123);
}

TEST_F(FrequencyGraphTest, ZoomHalvesTheFrameAndTheFonts)
{
    ZoomTo(*view, -2);  // factor 0.5
    view->OnAmplitude();
    const auto records = Draw();
    // The frame (100, 50) to (450, 290) halves to (50, 25) to (225, 145), font height 20 becomes
    // 10, and the title at (230, 320) moves to (115, 160).
    EXPECT_EQ(records[0], MetaRecord(MetaRectangle{50, 25, 225, 145}));
    EXPECT_EQ(records[1], MetaRecord(MetaCreateFont{1, RomanFont(10, 0)}));
    EXPECT_EQ(records[3], MetaRecord(MetaTextOut{115, 160, "Frequency [kHz]"}));
    const auto fonts = All<MetaCreateFont>(records);
    // Three fonts: one for the frequency title and labels, the rotated one for the vertical title,
    // and one for the value labels.
    ASSERT_EQ(fonts.size(), 3u);
    EXPECT_EQ(fonts[1], (MetaCreateFont{3, RomanFont(10, 900)}));
    EXPECT_EQ(All<MetaMoveTo>(records).back(), (MetaMoveTo{50, 25}));
    EXPECT_EQ(All<MetaLineTo>(records).back(), (MetaLineTo{225, 145}));  // (450, 290) halved
}

TEST_F(FrequencyGraphTest, ResponseTypeNoneDrawsNothing)
{
    view->m_displayMode = 1;
    view->m_responseType = 3;
    // In both combinations the metafile gets no record at all, not even the frame.
    EXPECT_TRUE(Draw().empty());
    view->m_displayMode = 2;
    view->m_responseType = 0;
    EXPECT_TRUE(Draw().empty());
}

}  // namespace
