// A termination signal ends a windowed program cleanly at any moment: the
// modal loops end first, then the main window closes as the user would, the
// settings are saved and the exit code is 0.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/process.h"

namespace {

constexpr int kNoCommand = -1;
constexpr int kFileOpen = 57601, kPrintSetup = 57606, kPrint = 57607, kPrintPreview = 57609;
constexpr int kSecondRecentFile = 57617, kAbout = 57664;

struct SignalCase {
    const char* name;
    const char* program;
    int command;        // sent once the message loop is idle
    const char* await;  // the ready line at which the signal is sent
    int signal;
};

void PrintTo(const SignalCase& c, std::ostream* os) { *os << c.name; }

const SignalCase kCases[] = {
    {"rud_idle", "rud", kNoCommand, "idle", SIGTERM},
    {"rud_start_up", "rud", kNoCommand, "start", SIGINT},
    {"rud_message_box", "rud", kSecondRecentFile, "modal ファイル", SIGTERM},
    {"rud_file_dialog", "rud", kFileOpen, "modal", SIGINT},
    {"rud_print", "rud", kPrint, "modal", SIGTERM},
    {"rud_page_setup", "rud", kPrintSetup, "modal", SIGTERM},
    {"rud_preview", "rud", kPrintPreview, "ran 57609", SIGTERM},
    {"rud_windows_dialog", "rud", 131, "modal", SIGTERM},
    {"rud_customisation", "rud", 126, "ran 126", SIGTERM},
    {"rud_about", "rud", kAbout, "modal", SIGINT},
    {"pendrel_idle", "pendrel", kNoCommand, "idle", SIGTERM},
    {"pendrel_message_box", "pendrel", kSecondRecentFile, "modal ファイル", SIGINT},
    {"pendrel_design", "pendrel", 32776, "modal", SIGTERM},
    {"pendrel_sine", "pendrel", 32775, "modal", SIGTERM},
    {"pendrel_preview", "pendrel", kPrintPreview, "ran 57609", SIGTERM},
    {"pendrel_about", "pendrel", kAbout, "modal", SIGTERM},
    {"zorbel_settings", "zorbel", 32780, "modal", SIGTERM},
    {"yaltic_coefficients", "yaltic", 32775, "modal", SIGTERM},
    {"yaltic_input", "yaltic", 32771, "modal", SIGINT},
};

class SignalShutdown : public ::testing::TestWithParam<SignalCase> {
protected:
    void SetUp() override
    {
        home_ = std::filesystem::temp_directory_path() / ("shutdown_" + std::string(GetParam().name) + "_" +
                                                          std::to_string(getpid()));
        std::filesystem::create_directories(home_);
        document_ = home_ / "doc.dat";
        std::ofstream(document_).put('\n');
        // The second recent file is missing: opening it shows the file error.
        std::filesystem::create_directories(Settings().parent_path());
        std::ofstream(Settings()) << "[Recent%20File%20List]\nFile1=" << (home_ / "missing.dat").string() << "\n";
    }
    void TearDown() override { std::filesystem::remove_all(home_); }

    std::filesystem::path Settings() const
    {
        const std::string program = GetParam().program;
        const char* key = program == "rud" ? "アプリケーション ウィザードで生成されたローカル アプリケーション"
                                           : "Local AppWizard-Generated Applications";
        return home_ / "config" / key / (program + ".ini");
    }

    std::filesystem::path home_;
    std::filesystem::path document_;
};

TEST_P(SignalShutdown, EndsCleanlyAndSavesTheSettings)
{
    const SignalCase& c = GetParam();
    ProcessOptions options;
    options.args = {document_.string()};
    options.extraEnv = {"QT_QPA_PLATFORM=offscreen", "HOME=" + home_.string(),
                        "XDG_CONFIG_HOME=" + (home_ / "config").string()};
    if (c.command != kNoCommand) options.extraEnv.push_back("AFX_TEST_COMMAND=" + std::to_string(c.command));
    options.awaitLine = c.await;
    // What is on disk now was written before the signal.
    options.onReady = [this, &c](pid_t pid) {
        std::filesystem::remove(Settings());
        kill(pid, c.signal);
    };
    const ProcessResult result = RunProcess(ProgramPath(c.program), options);
    ASSERT_FALSE(result.timedOut) << result.ready << result.err;
    EXPECT_EQ(result.termSignal, 0) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.ready << result.err;
    std::ifstream settings(Settings());
    const std::string text((std::istreambuf_iterator<char>(settings)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("File1=" + document_.string()), std::string::npos) << text;
}

// Without a home folder Qt would place the settings at the root of the file
// system; they are not kept then.
TEST(NoHome, KeepsNoSettingsAtTheRoot)
{
    const std::filesystem::path atRoot = "/.config/アプリケーション ウィザードで生成されたローカル アプリケーション/rud.ini";
    if (std::filesystem::exists(atRoot)) GTEST_SKIP() << atRoot << " exists already";
    ProcessOptions options;
    options.extraEnv = {"QT_QPA_PLATFORM=offscreen", "HOME", "XDG_CONFIG_HOME"};
    options.awaitLine = "idle";
    const ProcessResult result = RunProcess(ProgramPath("rud"), options);
    EXPECT_EQ(result.exitCode, 0) << result.ready << result.err;
    EXPECT_FALSE(std::filesystem::exists(atRoot));
}

INSTANTIATE_TEST_SUITE_P(AnyMoment, SignalShutdown, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
