#pragma once

#include <string>
#include <vector>

// The standard command line: no argument means File New, one file name
// opens that file, --version shows the version data; any other option ('-'
// first) or a second file name is refused.
class CCommandLineInfo {
public:
    enum Shell { FileNew, FileOpen, FileNothing, AppVersion, BadOption };
    virtual ~CCommandLineInfo() = default;
    // Takes the arguments after the program name.
    void Parse(const std::vector<std::string>& arguments);

    Shell m_nShellCommand = FileNew;
    std::string m_strFileName;
    std::string m_strBadArgument;  // the offending argument of BadOption
};
