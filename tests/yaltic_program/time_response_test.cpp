// The time response: labels and 391 input and output stems.
#include <QImage>

#include <cmath>
#include <limits>

#include "classlib/gdi/image_dc.h"
#include "yaltic_view_fixture.h"

namespace {

using TimeResponseTest = YalticViewTest;

// The stem ends (line-tos) of both rows by sample index; the stems must
// start on their base lines at x = 5n + 60.
struct Stems {
    std::vector<MetaLineTo> input, output;
};

// Move-tos and line-tos alternate input and output for each sample, so the even indexes belong to
// the input row and the odd ones to the output row. The loop stops at the shorter list, so a wrong
// count is reported by the size checks and never read past the end.
Stems StemsOf(const std::vector<MetaRecord>& records)
{
    Stems stems;
    const auto moves = All<MetaMoveTo>(records);
    const auto lines = All<MetaLineTo>(records);
    EXPECT_EQ(moves.size(), 2u * 391);
    EXPECT_EQ(lines.size(), 2u * 391);
    for (std::size_t i = 0; i + 1 < lines.size() && i + 1 < moves.size(); i += 2) {
        const int n = static_cast<int>(i / 2);
        EXPECT_EQ(moves[i], (MetaMoveTo{5 * n + 60, 100}));
        EXPECT_EQ(moves[i + 1], (MetaMoveTo{5 * n + 60, 250}));
        EXPECT_EQ(lines[i].x, 5 * n + 60);
        EXPECT_EQ(lines[i + 1].x, 5 * n + 60);
        stems.input.push_back(lines[i]);
        stems.output.push_back(lines[i + 1]);
    }
    return stems;
}

TEST_F(TimeResponseTest, StartUpShowsTheImpulseResponseWithGainTen)
{
    // At start-up the view draws the time response of an impulse with output scale 10.
    const auto records = Draw();
    const std::vector<MetaRecord> labels = {
        MetaCreateFont{1, RomanFont(20, 0)}, MetaSelectObject{1},
        MetaTextOut{6, 90, "Input "},        MetaTextOut{6, 240, "Output"},
        MetaSelectObject{kMetaDefaultFont},  MetaDeleteObject{1},
    };
    // After the six label records, every sample adds four records: a move and a line for each row.
    ASSERT_EQ(records.size(), labels.size() + 4 * 391);
    for (std::size_t i = 0; i < labels.size(); i++) EXPECT_EQ(records[i], labels[i]) << "record " << i;
    // Input stem, then output stem, sample by sample.
    EXPECT_EQ(records[labels.size()], MetaRecord(MetaMoveTo{60, 100}));
    // An input of 1 reaches 50 pixels above its base line: from 100 up to 50.
    EXPECT_EQ(records[labels.size() + 1], MetaRecord(MetaLineTo{60, 50}));
    EXPECT_EQ(records[labels.size() + 2], MetaRecord(MetaMoveTo{60, 250}));

    const Stems stems = StemsOf(records);
    ASSERT_EQ(stems.output.size(), 391u);
    EXPECT_EQ(stems.input[0].y, 50);
    for (int n = 1; n <= 390; n++) EXPECT_EQ(stems.input[n].y, 100) << "zero length, n = " << n;
    // Each end is the base minus 50 times the scale times the output, cut to an integer. For n = 0
    // the output is a0, which gives 250 - 50 * 10 * 0.049283 = 225.36, so 225.
    const int outputEnds[] = {225, 169, 133, 139, 164, 192};
    for (int n = 0; n < 6; n++) EXPECT_EQ(stems.output[n], (MetaLineTo{60 + 5 * n, outputEnds[n]})) << n;
    // The last sample sits at x = 5 * 390 + 60 = 2010.
    EXPECT_EQ(stems.output[390].x, 2010);
}

TEST_F(TimeResponseTest, StepResponseRisesToTheDcGain)
{
    view->m_inputType = 1;
    view->m_outputScale = 1.0;
    const Stems stems = StemsOf(Draw());
    ASSERT_EQ(stems.output.size(), 391u);
    for (const auto& stem : stems.input) EXPECT_EQ(stem.y, 50);
    EXPECT_EQ(stems.output[390].y, 200);  // 250 - 50 * 0.99996
}

TEST_F(TimeResponseTest, SineInputOf2000Hz)
{
    view->m_inputType = 2;
    view->m_outputScale = 1.0;
    const Stems stems = StemsOf(Draw());
    ASSERT_EQ(stems.input.size(), 391u);
    // The input is sin(2π · 2000 · n / 30000), drawn as 100 - 50 times that value and cut to an
    // integer. For n = 1 this is 100 - 50 * 0.4067 = 79.66, so 79.
    const int inputEnds[] = {100, 79, 62, 52, 50, 56};
    for (int n = 0; n < 6; n++) EXPECT_EQ(stems.input[n].y, inputEnds[n]) << n;
}

TEST_F(TimeResponseTest, EveryRepaintStartsWithAnEmptyDelayLine)
{
    // The delay line is filled with huge values before drawing. Identical repaints and an output
    // end of 225 at n = 0 show that drawing clears it first.
    view->m_v[0] = view->m_v[1] = view->m_v[2] = 1e6;
    const auto first = Draw();
    EXPECT_EQ(first, Draw());
    EXPECT_EQ(StemsOf(first).output[0].y, 225);
}

TEST_F(TimeResponseTest, ZoomScalesStemsAndLabels)
{
    struct Case {
        int level;            // zoom commands from the start state
        int fontHeight;
        MetaTextOut input;
        MetaMoveTo firstBase;
        MetaLineTo firstEnd;  // output stem of n = 0: (60, 225)
        MetaLineTo lastEnd;   // output stem of n = 390: (2010, 250)
    };
    // Each coordinate is the unzoomed one times the scale, cut to an integer. The font height is
    // 20 times the scale: 20 * 0.71 = 14.2 gives 14, and 20 * 5.64 = 112.8 gives 112.
    const Case cases[] = {
        {-2, 10, {3, 45, "Input "}, {30, 125}, {30, 112}, {1005, 125}},  // 0.5
        {-1, 14, {4, 63, "Input "}, {42, 177}, {42, 160}, {1427, 177}},  // 0.71
        {5, 112, {33, 507, "Input "}, {338, 1410}, {338, 1271}, {11336, 1410}},  // 5.64
        {-5, 3, {1, 15, "Input "}, {10, 44}, {10, 39}, {355, 44}},       // 0.177
    };
    for (const Case& c : cases) {
        // The level counts zoom commands from the start state; negative levels zoom out.
        ZoomTo(*view, c.level);
        const auto records = Draw();
        EXPECT_EQ(records[0], MetaRecord(MetaCreateFont{1, RomanFont(c.fontHeight, 0)})) << c.level;
        EXPECT_EQ(records[2], MetaRecord(c.input)) << c.level;
        const auto moves = All<MetaMoveTo>(records);
        const auto lines = All<MetaLineTo>(records);
        // moves[1] is the output base of n = 0, (60, 250) before scaling.
        EXPECT_EQ(moves[1], c.firstBase) << c.level;
        EXPECT_EQ(lines[1], c.firstEnd) << c.level;
        EXPECT_EQ(lines.back(), c.lastEnd) << c.level;
    }
}

TEST_F(TimeResponseTest, AGrowingOutputLosesOnlyTheStemsWithoutADeviceCoordinate)
{
    // Typed far outside the bars: v grows past the double range within a
    // few samples, then 0 * inf makes it NaN.
    view->m_b[1] = 1e200;
    // With b2 at 0, only the huge b1 feeds the delay line back.
    view->m_b[2] = 0.0;
    view->m_outputScale = 1.0;
    const auto records = Draw();
    const auto moves = All<MetaMoveTo>(records);
    const auto lines = All<MetaLineTo>(records);
    // Move-tos come from the base lines alone, so all of them are still recorded even when the
    // output is unusable.
    EXPECT_EQ(moves.size(), 2u * 391) << "every stem still starts on its base line";
    ASSERT_LT(lines.size(), 2u * 391);
    EXPECT_EQ(lines.size(), 391u + 1) << "all input stems and the first output stem";
    EXPECT_EQ(lines[1], (MetaLineTo{60, 247}));  // y(0) = a0 = 0.049283
}

TEST_F(TimeResponseTest, PixelsOnAnImage)
{
    // 634 by 349 pixels holds the unzoomed stems of the first samples.
    CImageDC dc(634, 349);
    view->OnDraw(&dc);
    const QImage& image = dc.Image();
    auto black = [&](int x, int y) { return image.pixelColor(x, y) == Qt::black; };
    // A stem runs from its base line and leaves out its end point.
    for (int y = 51; y <= 100; y++) EXPECT_TRUE(black(60, y)) << "input stem of n = 0, y " << y;
    EXPECT_FALSE(black(60, 50));
    EXPECT_TRUE(black(65, 170));   // the output stem of n = 1 ends at 169
    EXPECT_FALSE(black(65, 169));
    EXPECT_FALSE(black(62, 75));   // between stems
}

}  // namespace
