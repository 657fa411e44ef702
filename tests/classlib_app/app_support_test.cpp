// Small services of the application framework: the recent-file list, the
// standard command line, wsprintfA, the debug allocator's record.
#include <gtest/gtest.h>

#include <cstring>

#include "classlib/app/command_line.h"
#include "classlib/app/recent_file_list.h"
#include "classlib/core/cobject.h"
#include "classlib/core/wsprintf.h"

namespace {

TEST(RecentFileList, NewestFirstWithoutDuplicatesAtMostItsSize)
{
    // Capacity 4: re-adding "/b" moves it to the front instead of adding a copy, and adding "/e"
    // pushes the oldest, "/a", off the end, which leaves e, d, b, c.
    CRecentFileList list(4);
    for (const char* path : {"/a", "/b", "/c", "/b", "/d", "/e"}) list.Add(path);
    EXPECT_EQ(list.Entries(), (std::vector<std::string>{"/e", "/d", "/b", "/c"}));
    // Indexes count from zero, newest first, so Remove(1) drops "/d".
    list.Remove(1);
    EXPECT_EQ(list.Entries(), (std::vector<std::string>{"/e", "/b", "/c"}));
    // An index past the end is ignored and the list keeps its three entries.
    list.Remove(7);
    EXPECT_EQ(list.Entries().size(), 3u);
}

struct CommandLineCase {
    std::vector<std::string> args;
    CCommandLineInfo::Shell shell;
    std::string fileName;
};

TEST(CommandLine, StandardArguments)
{
    // No argument means a new file; one argument that is not an option opens it, "-" included;
    // "--version" alone asks for the version; any other option, or any second argument, is a bad
    // option.
    const std::vector<CommandLineCase> cases = {
        {{}, CCommandLineInfo::FileNew, ""},
        {{"design.dat"}, CCommandLineInfo::FileOpen, "design.dat"},
        {{"/tmp/design.dat"}, CCommandLineInfo::FileOpen, "/tmp/design.dat"},
        {{"-"}, CCommandLineInfo::FileOpen, "-"},
        {{"--version"}, CCommandLineInfo::AppVersion, ""},
        {{"--version", "a.dat"}, CCommandLineInfo::BadOption, ""},
        {{"-x"}, CCommandLineInfo::BadOption, ""},
        {{"--help"}, CCommandLineInfo::BadOption, ""},
        {{"a.dat", "b.dat"}, CCommandLineInfo::BadOption, ""},
    };
    for (const CommandLineCase& c : cases) {
        CCommandLineInfo info;
        info.Parse(c.args);
        EXPECT_EQ(info.m_nShellCommand, c.shell) << testing::PrintToString(c.args);
        // The file name is checked only for the open cases, since the other results leave it
        // unspecified.
        if (c.shell == CCommandLineInfo::FileOpen) {
            EXPECT_EQ(info.m_strFileName, c.fileName);
        }
    }
}

TEST(Wsprintf, FormatsAndStopsAtItsLimit)
{
    char buffer[2048];
    // The return value is the count of characters written, without the terminating zero.
    EXPECT_EQ(wsprintfA(buffer, "%02d:%02d:%02d", 9, 5, 3), 8);
    EXPECT_STREQ(buffer, "09:05:03");
    EXPECT_EQ(wsprintfA(buffer, "%02d:%02d:%02d", 0, 0, 0), 8);
    EXPECT_STREQ(buffer, "00:00:00");
    const std::string longText(1500, 'x');
    // The 2048-byte buffer has room for all 1500 characters, yet output stops at 1023 and the
    // return value reports the cut length.
    EXPECT_EQ(wsprintfA(buffer, "%s", longText.c_str()), 1023);
    EXPECT_EQ(std::strlen(buffer), 1023u);
}

class Tracked : public CObject {};

TEST(DebugAllocation, RecordsTheSourceOfObjectsMadeWithDebugNew)
{
    // Only the form that passes a file and a line records a source; a plain new leaves the file
    // null.
    Tracked* plain = new Tracked;
    Tracked* traced = new (__FILE__, 42) Tracked;
    EXPECT_EQ(AfxGetAllocationSource(plain).file, nullptr);
    EXPECT_STREQ(AfxGetAllocationSource(traced).file, __FILE__);
    EXPECT_EQ(AfxGetAllocationSource(traced).line, 42);
    delete traced;
    delete plain;
    Tracked* reused = new Tracked;  // possibly at a freed address: no stale record
    EXPECT_EQ(AfxGetAllocationSource(reused).file, nullptr);
    delete reused;
}

#ifndef NDEBUG
TEST(DebugTrace, WritesToStandardError)
{
    testing::internal::CaptureStderr();
    // TRACE formats like printf and writes the result to standard error; these tests exist only
    // when NDEBUG is undefined.
    TRACE("Failed to create %s\n", "toolbar");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Failed to create toolbar\n");
}

TEST(DebugAssertDeathTest, ReportsFileAndLine)
{
    // The assertion message must name this source file; ASSERT_VALID on a null pointer also fails
    // the same way.
    EXPECT_DEATH(ASSERT(1 == 2), "Assertion failed: .*app_support_test.cpp");
    const Tracked* none = nullptr;
    EXPECT_DEATH(ASSERT_VALID(none), "Assertion failed");
}
#endif

}  // namespace
