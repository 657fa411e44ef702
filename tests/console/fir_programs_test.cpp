/*
 * Runs the FIR console programs as child processes and checks what they print. Three gain programs
 * each print 301 lines of gain against frequency, cabrel prints 17 coefficients, and every program
 * must finish when standard input is empty. Rows are compared exactly where a figure is stated and
 * only against bounds elsewhere.
 */
#include <map>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "program_output.h"

namespace {

struct GainProgram {
    const char* name;
    std::map<int, std::string> statedRows;  // frequency -> the whole printed line
};

// Lets googletest show a parameter by its name instead of dumping its bytes.
void PrintTo(const GainProgram& program, std::ostream* os) { *os << program.name; }

class GainProgramTest : public testing::TestWithParam<GainProgram> {};

TEST_P(GainProgramTest, PrintsThreeHundredOneRowsInFormat)
{
    const auto result = RunConsoleProgram(GetParam().name);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");
    const auto lines = Lines(result.out);
    // 301 rows at 50 Hz steps span 0 to 15000 Hz.
    ASSERT_EQ(lines.size(), 301u);
    // The frequency field is five characters wide and right-aligned, and the gain has exactly six
    // decimals followed by one trailing space.
    const std::regex row(R"(\|H\(([ 0-9]{5})\)\| = -?[0-9]+\.[0-9]{6} )");
    for (std::size_t i = 0; i < lines.size(); i++) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(lines[i], match, row)) << lines[i];
        // Row i must be at i * 50 Hz, so a missing, repeated or reordered row fails here.
        EXPECT_EQ(std::stoi(match[1]), static_cast<int>(i) * 50) << lines[i];
    }
    for (const auto& [frequency, text] : GetParam().statedRows) {
        // frequency / 50 is the row index, so 4000 Hz is row 80.
        EXPECT_EQ(lines[frequency / 50], text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    FirPrograms, GainProgramTest,
    testing::Values(GainProgram{"glomvar",
                                {{0, "|H(    0)| = -0.014910 "},
                                 {4000, "|H( 4000)| = -0.279877 "},
                                 {5000, "|H( 5000)| = -4.229029 "},
                                 {10000, "|H(10000)| = -72.239307 "},
                                 {15000, "|H(15000)| = -57.531149 "}}},
                    GainProgram{"wintor",
                                {{0, "|H(    0)| = -0.185960 "},
                                 {5000, "|H( 5000)| = -2.850714 "},
                                 {15000, "|H(15000)| = -35.713721 "}}},
                    GainProgram{"hestrum",
                                {{0, "|H(    0)| = -65.830899 "},
                                 {5000, "|H( 5000)| = -6.039647 "},
                                 {15000, "|H(15000)| = -0.013925 "}}}),
    [](const auto& info) { return std::string(info.param.name); });

double GainAt(const std::vector<std::string>& lines, int frequency)
{
    // Offset 12 is the space after "=" in "|H( 4000)| = "; stod skips it and reads the gain.
    // lines.at throws for any frequency past 15000 Hz.
    return std::stod(lines.at(frequency / 50).substr(12));
}

TEST(FirProgramsTest, BandsWhereNoFigureIsStated)
{
    // Each program runs once here, and its lines are reused for every band below.
    const auto wintor = Lines(RunConsoleProgram("wintor").out);
    const auto hestrum = Lines(RunConsoleProgram("hestrum").out);
    ASSERT_EQ(wintor.size(), 301u);
    ASSERT_EQ(hestrum.size(), 301u);
    // Ripple of about -0.4 to +0.3 dB in the pass band.
    for (int f = 0; f <= 4000; f += 50) {
        EXPECT_GT(GainAt(wintor, f), -0.45) << f << " Hz";
        EXPECT_LT(GainAt(wintor, f), 0.35) << f << " Hz";
    }
    // wintor must stay below -26 from 7000 Hz up to the last row.
    for (int f = 7000; f <= 15000; f += 50) EXPECT_LT(GainAt(wintor, f), -26.0) << f << " Hz";
    // hestrum's bounds: about -6 from 3500 to 6000 Hz, under -43 from 7500 to 12000 Hz, and within
    // 0.1 of 0 from 14000 Hz up.
    for (int f = 3500; f <= 6000; f += 50) EXPECT_NEAR(GainAt(hestrum, f), -6.0, 1.0) << f << " Hz";
    for (int f = 7500; f <= 12000; f += 50) EXPECT_LT(GainAt(hestrum, f), -43.0) << f << " Hz";
    for (int f = 14000; f <= 15000; f += 50) EXPECT_NEAR(GainAt(hestrum, f), 0.0, 0.1) << f << " Hz";
}

TEST(CabrelTest, PrintsTheSeventeenCoefficients)
{
    const auto result = RunConsoleProgram("cabrel");
    EXPECT_EQ(result.exitCode, 0);
    // These are the values DesignFir yields for the 150-bin low-pass response with cutoff 25 and
    // 16 taps after the first.
    EXPECT_EQ(result.out,
              "alpha( 0Ts) = 0.346667 \n"
              "alpha( 1Ts) = 0.282046 \n"
              "alpha( 2Ts) = 0.130614 \n"
              "alpha( 3Ts) = -0.013281 \n"
              "alpha( 4Ts) = -0.074412 \n"
              "alpha( 5Ts) = -0.047137 \n"
              "alpha( 6Ts) = 0.013124 \n"
              "alpha( 7Ts) = 0.043954 \n"
              "alpha( 8Ts) = 0.025755 \n"
              "alpha( 9Ts) = -0.012865 \n"
              "alpha(10Ts) = -0.031192 \n"
              "alpha(11Ts) = -0.015729 \n"
              "alpha(12Ts) = 0.012509 \n"
              "alpha(13Ts) = 0.023872 \n"
              "alpha(14Ts) = 0.009818 \n"
              "alpha(15Ts) = -0.012060 \n"
              "alpha(16Ts) = -0.018939 \n");
}

TEST(FirProgramsTest, EndOfInputEndsTheKeyWait)
{
    for (const char* name : {"hestrum", "glomvar", "wintor", "cabrel"}) {
        // Empty input replaces the default "\n" key press, so each program meets end of input
        // while waiting for a key and must still exit 0 before the runner times out.
        const auto result = RunConsoleProgram(name, "");
        EXPECT_FALSE(result.timedOut) << name;
        EXPECT_EQ(result.exitCode, 0) << name;
    }
}

}  // namespace
