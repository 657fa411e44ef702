// Each built docking-frame program as a process under the offscreen
// platform: it starts, paints, writes its look and exits 0 on SIGTERM; it
// starts as well beside a malformed ".\UserImages.bmp".
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/process.h"

namespace {

// Parameterised by program name; every program gets a home folder named after it and the process
// id, so runs of several programs or processes don't share settings.
class DockProgramSmoke : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        home_ = std::filesystem::temp_directory_path() / ("dock_smoke_" + GetParam() + "_" + std::to_string(getpid()));
        std::filesystem::create_directories(home_);
    }
    // Removes the home folder and with it the settings file the program wrote.
    void TearDown() override { std::filesystem::remove_all(home_); }

    ProcessResult RunUntilTerminated()
    {
        ProcessOptions options;
        // The offscreen platform needs no display, and HOME with XDG_CONFIG_HOME send the
        // program's settings under home_/config where Settings() looks.
        options.extraEnv = {"QT_QPA_PLATFORM=offscreen", "HOME=" + home_.string(),
                            "XDG_CONFIG_HOME=" + (home_ / "config").string()};
        // The output line that the run waits for before the program is ended.
        options.awaitLine = "idle";
        // The program looks for its user images in the current directory.
        const std::filesystem::path before = std::filesystem::current_path();
        // The working directory is process-wide, so it is switched only around the run and put
        // back for the later tests.
        std::filesystem::current_path(home_);
        ProcessResult result = RunProcess(ProgramPath(GetParam()), options);
        std::filesystem::current_path(before);
        return result;
    }

    std::filesystem::path Settings() const
    {
        // The folder name must match the program's settings key exactly, or the file read below is
        // empty and the look check fails.
        return home_ / "config" / "アプリケーション ウィザードで生成されたローカル アプリケーション" / (GetParam() + ".ini");
    }

    std::filesystem::path home_;
};

TEST_P(DockProgramSmoke, StartsPaintsAndExitsCleanlyOnSigterm)
{
    const ProcessResult result = RunUntilTerminated();
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.termSignal, 0);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    std::ifstream settings(Settings());
    const std::string text((std::istreambuf_iterator<char>(settings)), std::istreambuf_iterator<char>());
    // 210 is the look a first start stores, the same value style_test checks in-process.
    EXPECT_NE(text.find("ApplicationLook=210"), std::string::npos) << text;
}

TEST_P(DockProgramSmoke, StartsBesideAMalformedUserImagesFile)
{
    // Begins with the bitmap signature but is far too short to hold a header, so the program must
    // pass over it at start.
    std::ofstream(home_ / "UserImages.bmp", std::ios::binary) << "BM\x7f\x00\x00\x00garbage";
    const ProcessResult result = RunUntilTerminated();
    // Only the clean exit is checked here, not whether the run timed out.
    EXPECT_EQ(result.termSignal, 0);
    EXPECT_EQ(result.exitCode, 0) << result.err;
}

INSTANTIATE_TEST_SUITE_P(Dock, DockProgramSmoke,
                         ::testing::Values("rud", "velmor", "quistal", "phase", "dornik", "fembra", "salvit",
                                           "toruna", "marvek"));

}  // namespace
