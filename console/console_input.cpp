#include "console_input.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

ConsoleInput::ConsoleInput(std::string programName) : m_programName(std::move(programName)) {}

std::optional<std::string> ConsoleInput::ReadToken(const char* what)
{
    std::fflush(stdout);
    int c = std::getchar();
    while (c != EOF && std::isspace(c)) c = std::getchar();
    std::string token;
    while (c != EOF && !std::isspace(c)) {
        token += static_cast<char>(c);
        c = std::getchar();
    }
    if (token.empty()) {
        std::fprintf(stderr, "\n%s: input ended before %s was given\n", m_programName.c_str(), what);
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
        Refuse(what, "\"" + *token + "\" is not a number");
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
        Refuse(what, "\"" + *token + "\" is not a whole number");
        return std::nullopt;
    }
    if (errno == ERANGE || value < INT_MIN || value > INT_MAX) {
        Refuse(what, "\"" + *token + "\" is out of range");
        return std::nullopt;
    }
    return static_cast<int>(value);
}

void ConsoleInput::Refuse(const char* what, const std::string& reason) const
{
    std::fprintf(stderr, "\n%s: %s: %s\n", m_programName.c_str(), what, reason.c_str());
}
