#pragma once

// Formats into buffer like sprintf; the result is at most 1024 characters
// including the terminator, as the platform function guarantees. Returns the
// number of characters stored, without the terminator.
int wsprintfA(char* buffer, const char* format, ...) __attribute__((format(printf, 2, 3)));
