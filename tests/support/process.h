#pragma once

#include <chrono>
#include <string>
#include <vector>

// Runs a built program as a child process with the given standard input and
// collects everything it writes. Used by the tests that check whole outputs.
struct ProcessResult {
    int exitCode = -1;     // valid when the process exited normally
    int termSignal = 0;    // non-zero when a signal ended it
    bool timedOut = false; // killed because it overran the time limit
    std::string out;
    std::string err;
};

struct ProcessOptions {
    std::vector<std::string> args;
    std::string input;
    std::vector<std::string> extraEnv;  // "NAME=value" entries added to the environment, "NAME" removed
    std::chrono::milliseconds timeout{20000};
    // When set, SIGTERM is sent after this delay (for programs that run until asked to stop).
    std::chrono::milliseconds terminateAfter{0};
};

ProcessResult RunProcess(const std::string& program, const ProcessOptions& options = {});

// Path of a built program: the binary directory is passed in by the build.
std::string ProgramPath(const std::string& name);
