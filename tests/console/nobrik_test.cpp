/*
 * Runs nobrik once for the whole suite and checks its spectrum table: three header lines, then 33
 * fixed-width rows at 4 Hz steps from 0 to 128 Hz. A few rows are compared exactly, and the
 * loudest rows are located.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "program_output.h"

namespace {

struct SpectrumRow {
    double frequency, re, im, level;
};

// The widths 6, 8, 8 and 9 add up to the 31 characters each row must have.
SpectrumRow ParseRow(const std::string& line)
{
    // "%6.1f%8.2f%8.2f%9.2f"
    return {std::stod(line.substr(0, 6)), std::stod(line.substr(6, 8)), std::stod(line.substr(14, 8)),
            std::stod(line.substr(22, 9))};
}

class NobrikTest : public testing::Test {
protected:
    // The program runs once, in SetUpTestSuite; every test reads this shared result, which
    // TearDownTestSuite frees.
    static void SetUpTestSuite() { result = new ProcessResult(RunConsoleProgram("nobrik")); }
    static void TearDownTestSuite() { delete result; }
    static ProcessResult* result;
};

ProcessResult* NobrikTest::result = nullptr;

TEST_F(NobrikTest, HeaderAndThirtyThreeRows)
{
    EXPECT_EQ(result->exitCode, 0);
    const auto lines = Lines(result->out);
    ASSERT_EQ(lines.size(), 36u);
    EXPECT_EQ(lines[0], " Ts [second] = 0.003906");
    // 64 × 0.003906 s ≈ 0.25 s of signal, so rows lie 1 / 0.25 = 4 Hz apart, matching 4.0 * k
    // below.
    EXPECT_EQ(lines[1], " N = 64");
    EXPECT_EQ(lines[2], "f [Hz] FR(kf0) FI(kf0) |F(kf0)|");
    for (int k = 0; k <= 32; k++) {
        const auto& line = lines[3 + k];
        EXPECT_EQ(line.size(), 31u) << line;
        EXPECT_EQ(ParseRow(line).frequency, 4.0 * k) << line;
    }
}

TEST_F(NobrikTest, StatedRows)
{
    const auto lines = Lines(result->out);
    ASSERT_EQ(lines.size(), 36u);
    EXPECT_EQ(lines[3 + 20], "  80.0  -10.86  -10.87    23.73");
    EXPECT_EQ(lines[3 + 13], "  52.0    5.42   -5.44    17.71");
    // A zero part may print as -0.00.
    EXPECT_EQ(lines[3 + 0], "   0.0   -0.00    0.00   -55.41");
    EXPECT_EQ(lines[3 + 32], " 128.0    0.00    0.00   -50.10");
}

TEST_F(NobrikTest, LargestLevelsLieNextToTheTones)
{
    const auto lines = Lines(result->out);
    ASSERT_EQ(lines.size(), 36u);
    std::vector<SpectrumRow> rows;
    for (int k = 0; k <= 32; k++) rows.push_back(ParseRow(lines[3 + k]));
    const auto byLevel = [](const SpectrumRow& a, const SpectrumRow& b) { return a.level < b.level; };
    // Over all 33 rows the largest level is at 80 Hz. The next check's range, rows.begin() + 11 to
    // + 16, covers rows 11 to 15, which are 44 to 60 Hz.
    EXPECT_EQ(std::max_element(rows.begin(), rows.end(), byLevel)->frequency, 80.0);
    // Around the 53 Hz tone (44..60 Hz) the largest line is the one at 52 Hz.
    EXPECT_EQ(std::max_element(rows.begin() + 11, rows.begin() + 16, byLevel)->frequency, 52.0);
}

}  // namespace
