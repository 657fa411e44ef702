#pragma once

#include <cstddef>
#include <optional>
#include <string>

// Reads whitespace-separated numbers from standard input, one token at a time,
// as a prompt-and-answer dialogue does. A token that is not wholly a number,
// holds a NUL byte or is longer than kMaxTokenLength, or the end of input, is
// reported on standard error naming what was asked (quoting at most the
// token's first characters); the caller then stops with a non-zero exit code.
class ConsoleInput {
public:
    // Far longer than any number typed; keeps memory bounded on input without blanks.
    static constexpr std::size_t kMaxTokenLength = 256;

    explicit ConsoleInput(std::string programName);

    std::optional<double> ReadDouble(const char* what);
    std::optional<int> ReadInt(const char* what);

    // Reports a value that was read but cannot be used.
    void Refuse(const char* what, const std::string& reason) const;

private:
    std::optional<std::string> ReadToken(const char* what);

    std::string m_programName;
};
