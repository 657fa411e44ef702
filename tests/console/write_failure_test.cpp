// Output that cannot be written is not success: every console program says
// so in one line on standard error and exits non-zero, also when the failure
// only shows at the final flush.
#include <string>

#include <gtest/gtest.h>

#include "program_output.h"

namespace {

struct Program {
    const char* name;
    const char* input;  // a whole run, the final key press included
};

class WriteFailure : public testing::TestWithParam<Program> {};

TEST_P(WriteFailure, IsReportedWithANonZeroExit)
{
    for (const bool closed : {true, false}) {
        ProcessOptions options;
        options.input = GetParam().input;
        if (closed) {
            options.closeStdout = true;
        } else {
            options.stdoutFile = "/dev/full";
        }
        const auto result = RunProcess(ProgramPath(GetParam().name), options);
        const std::string where = closed ? "closed" : "/dev/full";
        EXPECT_NE(result.exitCode, 0) << where;
        EXPECT_EQ(result.termSignal, 0) << where;
        EXPECT_TRUE(result.err.starts_with(std::string(GetParam().name) + ": cannot write to standard output"))
            << where << ": " << result.err;
        EXPECT_EQ(Lines(result.err).size(), 1u) << where << ": " << result.err;
    }
}

INSTANTIATE_TEST_SUITE_P(Console, WriteFailure,
                         testing::Values(Program{"nobrik", "\n"}, Program{"hestrum", "\n"}, Program{"glomvar", "\n"},
                                         Program{"wintor", "\n"}, Program{"cabrel", "\n"},
                                         Program{"trevik", "1 1 2 0\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
