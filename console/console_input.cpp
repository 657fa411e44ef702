#include "console_input.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// A token as the messages quote it: its first characters only, anything
// unprintable (a NUL, a terminal control) shown as '?'.
std::string Quoted(const std::string& token)
{
    constexpr std::size_t kShown = 24;
    std::string shown = token.substr(0, kShown);
    for (char& ch : shown) {
        if (!std::isprint(static_cast<unsigned char>(ch))) ch = '?';
    }
    return "\"" + shown + (token.size() > kShown ? "...\"" : "\"");
}

}  // namespace

ConsoleInput::ConsoleInput(std::string programName) : m_programName(std::move(programName)) {}

std::optional<std::string> ConsoleInput::ReadToken(const char* what)
{
    std::fflush(stdout);
    int c = std::getchar();
    while (c != EOF && std::isspace(c)) c = std::getchar();
    std::string token;
    while (c != EOF && !std::isspace(c) && token.size() <= kMaxTokenLength) {
        token += static_cast<char>(c);
        c = std::getchar();
    }
    if (token.empty()) {
        std::fprintf(stderr, "\n%s: input ended before %s was given\n", m_programName.c_str(), what);
        return std::nullopt;
    }
    if (token.size() > kMaxTokenLength) {
        Refuse(what, Quoted(token) + " is longer than " + std::to_string(kMaxTokenLength) + " characters");
        return std::nullopt;
    }
    if (token.find('\0') != std::string::npos) {
        Refuse(what, Quoted(token) + " holds a NUL byte");
        return std::nullopt;
    }
    return token;
}

std::optional<double> ConsoleInput::ReadDouble(const char* what)
{
    const auto token = ReadToken(what);
    if (!token) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(token->c_str(), &end);
    if (end == token->c_str() || *end != '\0') {
        Refuse(what, Quoted(*token) + " is not a number");
        return std::nullopt;
    }
    return value;
}

std::optional<int> ConsoleInput::ReadInt(const char* what)
{
    const auto token = ReadToken(what);
    if (!token) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(token->c_str(), &end, 10);
    if (end == token->c_str() || *end != '\0') {
        Refuse(what, Quoted(*token) + " is not a whole number");
        return std::nullopt;
    }
    if (errno == ERANGE || value < INT_MIN || value > INT_MAX) {
        Refuse(what, Quoted(*token) + " is out of range");
        return std::nullopt;
    }
    return static_cast<int>(value);
}

void ConsoleInput::Refuse(const char* what, const std::string& reason) const
{
    std::fprintf(stderr, "\n%s: %s: %s\n", m_programName.c_str(), what, reason.c_str());
}
