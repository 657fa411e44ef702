/*
 * Feeds trevik whitespace-separated input: f0, the count N, then N real and imaginary pairs. It
 * checks the prompts and the table of N time samples, and that bad input ends with exit code 1 and
 * a short message on standard error before any table is printed. The prompts carry no line feeds
 * because the input is not echoed.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "program_output.h"

namespace {

using testing::HasSubstr;

// The fixed text for f0 = 1 and N = 4: both prompts, the four frequency prompts at k·f0, and the
// table header.
const char kPrompts4[] =
    " f0 [Hz] =  N = fo = 1.000000\n"
    "n = 4\n"
    " Fr(   0.0) =  Fi(   0.0) =  Fr(   1.0) =  Fi(   1.0) = "
    " Fr(   2.0) =  Fi(   2.0) =  Fr(   3.0) =  Fi(   3.0) = \n"
    "t [second] fR(nTs) fI(nTs) \n";

TEST(TrevikTest, ConstantSpectrumGivesAnImpulseAtZeroFrequency)
{
    // F(0) = 4 with zeros elsewhere gives 4 / 4 = 1 at every sample, so the inverse divides by N.
    // Samples fall at n / (N·f0) = 0, 0.25, 0.5 and 0.75 s.
    const auto result = RunConsoleProgram("trevik", "1\n4\n4 0\n0 0\n0 0\n0 0\nx");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, std::string(kPrompts4) +
                              "     0.000    1.00    0.00\n"
                              "     0.250    1.00    0.00\n"
                              "     0.500    1.00    0.00\n"
                              "     0.750    1.00    0.00\n");
}

TEST(TrevikTest, ConjugatePairGivesASampledSine)
{
    // F(1) = -2i and F(3) = 2i give (1/4)(-2i·e^(iπn/2) + 2i·e^(-iπn/2)) = sin(πn/2), which is 0,
    // 1, 0, -1. All values sit on one line, so line feeds are not needed between them.
    const auto result = RunConsoleProgram("trevik", "1 4  0 0  0 -2  0 0  0 2\n");
    EXPECT_EQ(result.exitCode, 0);
    ASSERT_TRUE(result.out.starts_with(kPrompts4)) << result.out;
    // sizeof counts the terminating NUL, hence the - 1.
    const auto rows = Lines(result.out.substr(sizeof kPrompts4 - 1));
    ASSERT_EQ(rows.size(), 4u);
    const char* times[] = {"     0.000", "     0.250", "     0.500", "     0.750"};
    const double reals[] = {0.0, 1.0, 0.0, -1.0};
    for (int i = 0; i < 4; i++) {
        // Each row is three fields of 10, 8 and 8 characters.
        ASSERT_EQ(rows[i].size(), 26u) << rows[i];
        EXPECT_EQ(rows[i].substr(0, 10), times[i]);
        // Zeros may print with either sign; -0.00 == 0.00 as numbers.
        EXPECT_EQ(std::stod(rows[i].substr(10, 8)), reals[i]) << rows[i];
        EXPECT_EQ(std::stod(rows[i].substr(18, 8)), 0.0) << rows[i];
    }
}

TEST(TrevikTest, SingleValuePrintsUnchanged)
{
    const auto result = RunConsoleProgram("trevik", "50 1 2.5 -1.5\n");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out,
              " f0 [Hz] =  N = fo = 50.000000\n"
              "n = 1\n"
              " Fr(   0.0) =  Fi(   0.0) = \n"
              "t [second] fR(nTs) fI(nTs) \n"
              "     0.000    2.50   -1.50\n");
}

TEST(TrevikTest, CountOfZeroOrLessPrintsOnlyTheHeader)
{
    for (const char* count : {"0", "-3"}) {
        // A count of zero or less leaves an empty line where the frequency prompts go, prints no
        // rows, and still exits 0.
        const auto result = RunConsoleProgram("trevik", std::string("2 ") + count + "\n");
        EXPECT_EQ(result.exitCode, 0) << count;
        EXPECT_EQ(result.out, std::string(" f0 [Hz] =  N = fo = 2.000000\nn = ") + count +
                                  "\n\nt [second] fR(nTs) fI(nTs) \n");
    }
}

struct BadInput {
    std::string input;
    const char* message;
};

TEST(TrevikTest, BadInputIsRefusedWithAMessage)
{
    // Each expected message names the check that fails. The cases are non-numbers, fractional or
    // too large counts, overflow, a zero or infinite f0, input that ends early, times or
    // frequencies that overflow, NUL bytes shown as ?, tokens over 256 characters, non-ASCII
    // digits, and bytes that are not valid UTF-8.
    const BadInput cases[] = {
        {"abc\n", "\"abc\" is not a number"},
        {"1 2.5\n", "\"2.5\" is not a whole number"},
        {"1 5\n", "at most 4"},
        {"1 99999999999999999999\n", "out of range"},
        {"0 2\n", "non-zero"},
        {"inf 2\n", "non-zero"},
        {"1 2 1 x\n", "\"x\" is not a number"},
        {"", "input ended before f0"},
        {"1 3 1 0 2\n", "input ended before an imaginary part"},
        {"1e-310 2\n", "with N = 2 the times or frequencies would not be finite"},
        {"1e308 4\n", "with N = 4 the times or frequencies would not be finite"},
        {std::string("1\0 2\n", 5), "f0: \"1?\" holds a NUL byte"},
        {std::string("1 2 3\0" "4\n", 8), "a real part: \"3?4\" holds a NUL byte"},
        {std::string(10000000, '7'), "\"777777777777777777777777...\" is longer than 256 characters"},
        {"１ ４\n", "f0: \"１\" is not a number"},
        {"1 2 \xff\xe3\x81\n", "a real part: \"???\" is not a number"},
        {[] {
             // Builds thirty three-byte UTF-8 characters. The quoted prefix in the message must
             // end between characters, never inside one.
             std::string text;
             for (int i = 0; i < 30; i++) text += "あ";
             return text;
         }(),
         "f0: \"ああああああああああああああああああああああああ...\" is not a number"},
    };
    for (const auto& c : cases) {
        const auto result = RunConsoleProgram("trevik", c.input);
        EXPECT_EQ(result.exitCode, 1) << c.input.substr(0, 40);
        EXPECT_THAT(result.err, HasSubstr(c.message)) << c.input.substr(0, 40);
        // Every message starts with the program's name.
        EXPECT_THAT(result.err, HasSubstr("trevik: ")) << c.input.substr(0, 40);
        EXPECT_THAT(result.out, testing::Not(HasSubstr("t [second]"))) << c.input.substr(0, 40);
        EXPECT_LT(result.err.size(), 120u) << c.input.substr(0, 40);  // quotes only a short prefix
    }
}

}  // namespace
