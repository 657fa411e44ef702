#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "support/process.h"

// The lines of a program's standard output, without their line feeds.
inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// Runs a console program with the given input (the final key press included).
inline ProcessResult RunConsoleProgram(const std::string& name, const std::string& input = "\n")
{
    ProcessOptions options;
    options.input = input;
    return RunProcess(ProgramPath(name), options);
}
