// One OnDraw of each time-response view: 101 input stems from y = 100 and 101
// output stems from the output base line, at x = 6 (n + 1), nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "dockframe/views/dornik_view.h"
#include "dockframe/views/fembra_view.h"
#include "dockframe/views/marvek_view.h"
#include "dockframe/views/salvit_view.h"
#include "dockframe/views/toruna_view.h"
#include "view_recording.h"

namespace {

// Where the input and output stems of each sample end.
struct Stems {
    std::vector<int> inputEnds;
    std::vector<int> outputEnds;
};

// Checks that the records are exactly move-to, line-to pairs of stems, input
// then output for n = 0 to 100, and returns where they end.
Stems StemsOf(const std::vector<MetaRecord>& records, int outputBase)
{
    Stems stems;
    EXPECT_EQ(records.size(), 101u * 4);
    for (std::size_t i = 0; i + 3 < records.size(); i += 4) {
        const int n = static_cast<int>(i / 4);
        const int x = 6 * (n + 1);
        EXPECT_EQ(records[i], MetaRecord(MetaMoveTo{x, 100})) << "n = " << n;
        EXPECT_EQ(records[i + 2], MetaRecord(MetaMoveTo{x, outputBase})) << "n = " << n;
        const auto* input = std::get_if<MetaLineTo>(&records[i + 1]);
        const auto* output = std::get_if<MetaLineTo>(&records[i + 3]);
        if (!input || !output || input->x != x || output->x != x) {
            ADD_FAILURE() << "stems of n = " << n << ": " << records[i + 1] << ", " << records[i + 3];
            continue;
        }
        stems.inputEnds.push_back(input->y);
        stems.outputEnds.push_back(output->y);
    }
    return stems;
}

std::vector<int> Slice(const std::vector<int>& ends, int first, int last)
{
    return {ends.begin() + first, ends.begin() + last + 1};
}

std::vector<int> Repeated(int value, int first, int last)
{
    return std::vector<int>(last - first + 1, value);
}

TEST(DornikView, StepResponseRisesTowardOneWithoutReachingIt)
{
    const Stems stems = StemsOf(RecordOnDraw<CMydornikView, CMydornikDoc>(), 300);
    ASSERT_EQ(stems.outputEnds.size(), 101u);
    EXPECT_EQ(stems.inputEnds, Repeated(50, 0, 100));
    EXPECT_EQ(Slice(stems.outputEnds, 0, 3), (std::vector<int>{295, 290, 286, 282}));
    EXPECT_EQ(stems.outputEnds[36], 251);
    EXPECT_EQ(Slice(stems.outputEnds, 37, 100), Repeated(250, 37, 100));  // above 0.98, never 1
}

TEST(FembraView, ImpulseResponseRingsAndDecays)
{
    const Stems stems = StemsOf(RecordOnDraw<CMyfembraView, CMyfembraDoc>(), 300);
    ASSERT_EQ(stems.outputEnds.size(), 101u);
    EXPECT_EQ(stems.inputEnds[0], 50);
    EXPECT_EQ(Slice(stems.inputEnds, 1, 100), Repeated(100, 1, 100));  // empty stems
    EXPECT_EQ(Slice(stems.outputEnds, 0, 4), (std::vector<int>{275, 219, 183, 189, 214}));
    EXPECT_EQ(*std::min_element(stems.outputEnds.begin(), stems.outputEnds.end()), 183);
    EXPECT_EQ(Slice(stems.outputEnds, 10, 11), (std::vector<int>{305, 305}));
    EXPECT_EQ(*std::max_element(stems.outputEnds.begin(), stems.outputEnds.end()), 305);

    // From n = 15 on the oscillation stays within a pixel of the base line: 299
    // while the output is positive, 300 while it is not, in alternating runs.
    // The output at n = 98 and 99 is positive (about 2e-16 and 5e-16), yet
    // -50.0 v + 300.0 rounds to 300.0 exactly in double: those stems end at 300.
    std::vector<int> runs;
    for (int n = 15; n <= 100; ++n) {
        ASSERT_TRUE(stems.outputEnds[n] == 299 || stems.outputEnds[n] == 300) << "n = " << n;
        if (n == 15 || stems.outputEnds[n] != stems.outputEnds[n - 1]) runs.push_back(0);
        ++runs.back();
    }
    EXPECT_EQ(Slice(stems.outputEnds, 98, 99), (std::vector<int>{300, 300}));
    ASSERT_GE(runs.size(), 8u);
    for (std::size_t i = 1; i + 1 < runs.size(); ++i) {
        EXPECT_GE(runs[i], 6) << "run " << i;
        EXPECT_LE(runs[i], 10) << "run " << i;
    }
}

TEST(SalvitView, TwoTapAverageHalvesTheImpulseOverTwoSamples)
{
    const Stems stems = StemsOf(RecordOnDraw<CMysalvitView, CMysalvitDoc>(), 300);
    ASSERT_EQ(stems.outputEnds.size(), 101u);
    EXPECT_EQ(stems.inputEnds[0], 50);
    EXPECT_EQ(Slice(stems.inputEnds, 1, 100), Repeated(100, 1, 100));
    EXPECT_EQ(Slice(stems.outputEnds, 0, 1), (std::vector<int>{275, 275}));
    EXPECT_EQ(Slice(stems.outputEnds, 2, 100), Repeated(300, 2, 100));
}

TEST(TorunaView, SineOfSixtySamplesAndItsSmoothedOutput)
{
    const Stems stems = StemsOf(RecordOnDraw<CMytorunaView, CMytorunaDoc>(), 250);
    ASSERT_EQ(stems.outputEnds.size(), 101u);
    EXPECT_EQ(*std::min_element(stems.inputEnds.begin(), stems.inputEnds.end()), 50);
    EXPECT_EQ(*std::max_element(stems.inputEnds.begin(), stems.inputEnds.end()), 150);
    EXPECT_EQ(stems.inputEnds[0], 100);   // sin 0: nothing drawn
    EXPECT_EQ(stems.inputEnds[60], 100);
    EXPECT_EQ(stems.inputEnds[30], 99);   // sin of just off pi is tiny and positive
    EXPECT_EQ(stems.inputEnds[90], 99);

    EXPECT_EQ(*std::min_element(stems.outputEnds.begin(), stems.outputEnds.end()), 212);
    EXPECT_EQ(*std::max_element(stems.outputEnds.begin(), stems.outputEnds.end()), 285);
    EXPECT_EQ(Slice(stems.outputEnds, 20, 23), Repeated(212, 20, 23));
    EXPECT_EQ(Slice(stems.outputEnds, 51, 53), Repeated(285, 51, 53));
}

TEST(MarvekView, ImpulseResponseDecaysGeometrically)
{
    const Stems stems = StemsOf(RecordOnDraw<CMymarvekView, CMymarvekDoc>(), 300);
    ASSERT_EQ(stems.outputEnds.size(), 101u);
    EXPECT_EQ(stems.inputEnds[0], 50);
    EXPECT_EQ(Slice(stems.inputEnds, 1, 100), Repeated(100, 1, 100));
    EXPECT_EQ(Slice(stems.outputEnds, 0, 3), (std::vector<int>{250, 255, 259, 263}));
    EXPECT_EQ(stems.outputEnds[37], 298);
    EXPECT_EQ(Slice(stems.outputEnds, 38, 100), Repeated(299, 38, 100));
}

}  // namespace
