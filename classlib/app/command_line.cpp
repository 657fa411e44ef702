/*
 * Turns the arguments after the program name into one shell command, stopping at the first
 * argument that settles it.
 */
#include "classlib/app/command_line.h"

void CCommandLineInfo::Parse(const std::vector<std::string>& arguments)
{
    m_nShellCommand = FileNew;
    for (const std::string& arg : arguments) {
        // A leading '/' is an absolute path here, so only '-' starts an option.
        const bool looksLikeOption = arg.size() > 1 && arg[0] == '-';
        // Only a lone --version counts. Next to any other argument it falls through and is refused
        // as an option.
        if (arg == "--version" && arguments.size() == 1) {
            m_nShellCommand = AppVersion;
            return;
        }
        if (looksLikeOption || m_nShellCommand == FileOpen) {
            m_nShellCommand = BadOption;
            m_strBadArgument = arg;
            return;
        }
        m_nShellCommand = FileOpen;
        m_strFileName = arg;
    }
}
