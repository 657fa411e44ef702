/*
 * Turns ints, floats and doubles into the texts that dialog fields show, and parses such texts
 * back. Formatting uses %g with the type's significant-digit count. Parsing first trims blanks and
 * filters characters in Trimmed, then lets strtoll or strtod read the rest and refuses any
 * leftover.
 */
#include "classlib/dialogs/number_text.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::string Printed(const char* format, int digits, double value)
{
    char buffer[64];
    // The digit count goes in through the * precision; 64 bytes hold any %g text of up to 15
    // digits with sign and exponent.
    std::snprintf(buffer, sizeof buffer, format, digits, value);
    return buffer;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The text between leading and trailing blanks, if it holds only characters
// that a decimal number can have.
bool Trimmed(const std::string& text, const char* allowed, std::string& core)
{
    size_t first = 0;
    size_t last = text.size();
    while (first < last && IsBlank(text[first])) ++first;
    while (last > first && IsBlank(text[last - 1])) --last;
    core = text.substr(first, last - first);
    if (core.empty()) return false;
    for (char c : core) {
        // The filter only narrows the input: "+-1" or "1e" pass it and are refused by the parser's
        // end check.
        if (!std::strchr(allowed, c)) return false;
    }
    return true;
}

}  // namespace

std::string FormatIntText(int value)
{
    return std::to_string(value);
}

std::string FormatFloatText(float value)
{
    return Printed("%.*g", FLT_DIG, value);
}

std::string FormatDoubleText(double value)
{
    return Printed("%.*g", DBL_DIG, value);
}

bool ParseIntText(const std::string& text, int& value)
{
    std::string core;
    if (!Trimmed(text, "+-0123456789", core)) return false;
    errno = 0;
    char* end = nullptr;
    const long long parsed = std::strtoll(core.c_str(), &end, 10);
    // errno catches values beyond long long, *end trailing text such as "12+", and end at the
    // start a lone sign.
    if (errno != 0 || *end != '\0' || end == core.c_str()) return false;
    if (parsed < INT_MIN || parsed > INT_MAX) return false;
    value = static_cast<int>(parsed);
    return true;
}

bool ParseDoubleText(const std::string& text, double& value)
{
    std::string core;
    if (!Trimmed(text, "+-.0123456789eE", core)) return false;
    char* end = nullptr;
    const double parsed = std::strtod(core.c_str(), &end);
    if (*end != '\0' || end == core.c_str() || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

bool ParseFloatText(const std::string& text, float& value)
{
    double parsed = 0.0;
    // A finite double beyond float's range, such as 1e39, is refused here although ParseDoubleText
    // accepts it.
    if (!ParseDoubleText(text, parsed) || parsed > FLT_MAX || parsed < -FLT_MAX) return false;
    value = static_cast<float>(parsed);
    return true;
}
