#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

// Runs a built program as a child process with the given standard input and
// collects everything it writes. Used by the tests that check whole outputs.
struct ProcessResult {
    int exitCode = -1;     // valid when the process exited normally
    int termSignal = 0;    // non-zero when a signal ended it
    bool timedOut = false; // killed because it overran the time limit
    std::string out;
    std::string err;
    std::string ready;      // the lines of the ready channel
};

struct ProcessOptions {
    std::vector<std::string> args;
    std::string input;
    std::vector<std::string> extraEnv;  // "NAME=value" entries added to the environment, "NAME" removed
    std::chrono::milliseconds timeout{20000};
    // When set, the program gets a ready channel (AFX_READY_FD) on which a
    // windowed program reports its loops, one line each ("idle", "modal ...").
    // Once a line starting with awaitLine arrives, onReady runs with the
    // process id; without onReady the program is sent SIGTERM.
    std::string awaitLine;
    std::function<void(pid_t)> onReady;
    // Standard output goes to this file instead of the pipe ("" keeps the pipe).
    std::string stdoutFile;
    bool closeStdout = false;
};

ProcessResult RunProcess(const std::string& program, const ProcessOptions& options = {});

// Path of a built program: the binary directory is passed in by the build.
std::string ProgramPath(const std::string& name);
