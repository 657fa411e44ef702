/*
 * Formats with vsnprintf, capped at 1024 bytes. A longer result is truncated: for example, a
 * 1500-character result stores and returns 1023.
 */
#include "classlib/core/wsprintf.h"

#include <cstdarg>
#include <cstdio>

int wsprintfA(char* buffer, const char* format, ...)
{
    constexpr int kLimit = 1024;
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buffer, kLimit, format, args);
    va_end(args);
    if (n < 0) {
        buffer[0] = '\0';
        return 0;
    }
    return n < kLimit ? n : kLimit - 1;
}
