// A document argument that is not a regular file is refused with the file
// error at once, whatever it is: nothing blocks on a FIFO, a directory is not
// opened as a document, and neither joins the recent-file list.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/process.h"

namespace {

struct ArgumentCase {
    const char* name;
    const char* program;
    const char* settingsKey;
};

void PrintTo(const ArgumentCase& c, std::ostream* os) { *os << c.name; }

class DocumentArgument : public ::testing::TestWithParam<ArgumentCase> {
protected:
    void SetUp() override
    {
        home_ = std::filesystem::temp_directory_path() / ("argument_" + std::string(GetParam().name) + "_" +
                                                          std::to_string(getpid()));
        std::filesystem::create_directories(home_);
    }
    void TearDown() override { std::filesystem::remove_all(home_); }

    // Runs the program on the argument; the error box is closed by SIGTERM,
    // as a user closing it, once it is up.
    ProcessResult Run(const std::string& argument)
    {
        ProcessOptions options;
        options.args = {argument};
        options.extraEnv = {"QT_QPA_PLATFORM=offscreen", "HOME=" + home_.string(),
                            "XDG_CONFIG_HOME=" + (home_ / "config").string()};
        options.awaitLine = "modal ファイル " + argument + " を開けません。";
        options.timeout = std::chrono::seconds(15);  // a blocked start-up fails the test
        return RunProcess(ProgramPath(GetParam().program), options);
    }

    std::string SettingsText() const
    {
        std::ifstream settings(home_ / "config" / GetParam().settingsKey / (std::string(GetParam().program) + ".ini"));
        return std::string((std::istreambuf_iterator<char>(settings)), std::istreambuf_iterator<char>());
    }

    std::filesystem::path home_;
};

TEST_P(DocumentArgument, IsRefusedWithTheFileErrorAndExitCodeOne)
{
    std::string argument;
    const std::string name = GetParam().name;
    if (name == "fifo") {
        argument = (home_ / "fifo.dat").string();
        ASSERT_EQ(mkfifo(argument.c_str(), 0600), 0);
    } else if (name == "directory") {
        argument = (home_ / "folder.dat").string();
        std::filesystem::create_directory(argument);
    } else {
        argument = "/dev/null";
    }
    const ProcessResult result = Run(argument);
    ASSERT_FALSE(result.timedOut) << result.ready << result.err;
    EXPECT_EQ(result.termSignal, 0) << result.err;
    EXPECT_EQ(result.exitCode, 1) << result.ready << result.err;
    EXPECT_EQ(SettingsText().find(argument), std::string::npos) << SettingsText();
}

INSTANTIATE_TEST_SUITE_P(
    NotARegularFile, DocumentArgument,
    ::testing::Values(ArgumentCase{"fifo", "rud", "アプリケーション ウィザードで生成されたローカル アプリケーション"},
                      ArgumentCase{"directory", "pendrel", "Local AppWizard-Generated Applications"},
                      ArgumentCase{"device", "yaltic", "Local AppWizard-Generated Applications"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
