/*
 * Reads whitespace-separated tokens from standard input and turns them into numbers, refusing
 * anything that is not wholly valid. ReadDouble and ReadInt each call ReadToken, which flushes
 * pending prompts, skips blanks, collects at most one byte past the limit and refuses over-long or
 * NUL-holding tokens. The numeric readers then check that strtod or strtol consumed the whole
 * token. Every refusal goes through Refuse with the program name, and Quoted trims and sanitises
 * the token so each message stays one readable line.
 */
#include "console_input.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Length of the well-formed UTF-8 character at the start of text (at most
// size bytes), or 0 when it is not one or is a C1 control.
std::size_t Utf8CharLength(const unsigned char* text, std::size_t size)
{
    const unsigned char lead = text[0];
    std::size_t length = 0;
    unsigned codePoint = 0;
    // Lead bytes 0xC0, 0xC1 and 0xF5..0xFF never start a valid character, and continuation bytes
    // 0x80..0xBF cannot lead, so all of them fall to the final return 0.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
    } else {
        return 0;
    }
    if (length > size) return 0;
    for (std::size_t i = 1; i < length; i++) {
        if ((text[i] & 0xC0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (text[i] & 0x3F);
    }
    // Rejects overlong forms: E0 80 80 decodes to 0, but a three-byte form must encode at least
    // 0x800.
    const unsigned smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < smallest[length] || codePoint > 0x10FFFF) return 0;
    if (codePoint >= 0xD800 && codePoint <= 0xDFFF) return 0;
    // U+0080..U+009F are valid two-byte characters that a terminal may act on as controls, so they
    // are shown as '?' like C0 controls.
    if (codePoint <= 0x9F) return 0;  // C1 controls
    return length;
}

// A token as the messages quote it: its first characters only (a typed
// Japanese character stays whole), anything unprintable (a NUL, a terminal
// control, a byte that is not UTF-8) shown as '?'.
std::string Quoted(const std::string& token)
{
    constexpr std::size_t kShown = 24;
    const auto* bytes = reinterpret_cast<const unsigned char*>(token.data());
    std::string shown;
    std::size_t at = 0;
    std::size_t characters = 0;
    while (at < token.size() && characters < kShown) {
        // ASCII bytes count as one character each; a multi-byte character is kept whole or, when
        // malformed, replaced one byte at a time.
        const std::size_t length = bytes[at] < 0x80 ? 1 : Utf8CharLength(bytes + at, token.size() - at);
        if (length == 0 || (length == 1 && !std::isprint(bytes[at]))) {
            shown += '?';
            at += 1;
        } else {
            shown.append(token, at, length);
            at += length;
        }
        characters++;
    }
    // A 30-character token shows its first 24 characters and then an ellipsis inside the closing
    // quote.
    return "\"" + shown + (at < token.size() ? "...\"" : "\"");
}

}  // namespace

ConsoleInput::ConsoleInput(std::string programName) : m_programName(std::move(programName)) {}

std::optional<std::string> ConsoleInput::ReadToken(const char* what)
{
    // Makes the prompt visible before the read blocks.
    std::fflush(stdout);
    int c = std::getchar();
    while (c != EOF && std::isspace(c)) c = std::getchar();
    std::string token;
    // Stops one byte past the limit: a 257-byte token is known to be too long, and the rest of the
    // line stays unread.
    while (c != EOF && !std::isspace(c) && token.size() <= kMaxTokenLength) {
        token += static_cast<char>(c);
        c = std::getchar();
    }
    // Empty only when end of input came before any non-blank byte.
    if (token.empty()) {
        std::fprintf(stderr, "\n%s: input ended before %s was given\n", m_programName.c_str(), what);
        return std::nullopt;
    }
    if (token.size() > kMaxTokenLength) {
        Refuse(what, Quoted(token) + " is longer than " + std::to_string(kMaxTokenLength) + " characters");
        return std::nullopt;
    }
    // A NUL would end c_str() early, so strtod could accept "1\0x" as 1.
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
    // Rejects both a token without digits (end at the start) and trailing text such as "3.5kHz".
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
    // strtol reports overflow only through errno, so errno is cleared first.
    errno = 0;
    const long value = std::strtol(token->c_str(), &end, 10);
    if (end == token->c_str() || *end != '\0') {
        Refuse(what, Quoted(*token) + " is not a whole number");
        return std::nullopt;
    }
    // long may be wider than int, so a value that fits in long can still overflow int.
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
