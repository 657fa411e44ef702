// Each built classic-frame program as a process under the offscreen
// platform: it starts, paints and exits 0 on SIGTERM; a bad argument is
// refused with a clear message.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "support/process.h"

namespace {

// Each parameter is a program name. SetUp makes a fresh home folder named after the program and
// process id, which keeps parallel runs apart from each other and from the user's settings.
// TearDown deletes the folder.
class ProgramSmoke : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        home_ = std::filesystem::temp_directory_path() / ("classic_smoke_" + GetParam() + "_" + std::to_string(getpid()));
        std::filesystem::create_directories(home_);
    }
    void TearDown() override { std::filesystem::remove_all(home_); }

    ProcessOptions Options() const
    {
        ProcessOptions options;
        // These variables set the offscreen platform and point the child's home and settings at
        // the fresh folder.
        options.extraEnv = {"QT_QPA_PLATFORM=offscreen", "HOME=" + home_.string(),
                            "XDG_CONFIG_HOME=" + (home_ / "config").string()};
        return options;
    }

    std::filesystem::path home_;
};

TEST_P(ProgramSmoke, StartsPaintsAndExitsCleanlyOnSigterm)
{
    ProcessOptions options = Options();
    // awaitLine is set to idle. The run passes if it did not time out, was not ended by a signal
    // and exited with 0.
    options.awaitLine = "idle";
    const ProcessResult result = RunProcess(ProgramPath(GetParam()), options);
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.termSignal, 0);
    EXPECT_EQ(result.exitCode, 0) << result.err;
}

TEST_P(ProgramSmoke, WithoutADisplaySaysSoInOneLine)
{
    ProcessOptions options = Options();
    // The three bare names are appended after the offscreen setting; with them, the program must
    // report that it has no display.
    options.extraEnv.insert(options.extraEnv.end(), {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"});
    const ProcessResult result = RunProcess(ProgramPath(GetParam()), options);
    EXPECT_EQ(result.termSignal, 0);
    EXPECT_EQ(result.exitCode, 1);
    // rfind at position 0 checks that the error output starts with the program name and 'no
    // display'. A single newline means the message is one line.
    EXPECT_EQ(result.err.rfind(GetParam() + ": no display", 0), 0u) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
}

TEST_P(ProgramSmoke, RefusesAnUnknownOption)
{
    ProcessOptions options = Options();
    options.args = {"--frobnicate"};
    const ProcessResult result = RunProcess(ProgramPath(GetParam()), options);
    // A bad option exits with 2, which keeps it apart from the exit code 1 for a missing display.
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find(GetParam() + ": unknown argument '--frobnicate'"), std::string::npos) << result.err;
}

TEST_P(ProgramSmoke, ShowsItsVersionData)
{
    ProcessOptions options = Options();
    options.args = {"--version"};
    const ProcessResult result = RunProcess(ProgramPath(GetParam()), options);
    EXPECT_EQ(result.exitCode, 0);
    // The first line of standard output must be the program name followed by its version text.
    EXPECT_EQ(result.out.substr(0, result.out.find('\n')), GetParam() + " ｱﾌﾟﾘｹｰｼｮﾝ 1, 0, 0, 1");
    EXPECT_NE(result.out.find(GetParam() + " MFC ｱﾌﾟﾘｹｰｼｮﾝ"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Classic, ProgramSmoke, ::testing::Values("pendrel", "zorbel", "yaltic"));

}  // namespace
