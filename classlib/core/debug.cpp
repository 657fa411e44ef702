/*
 * Sends diagnostics to standard error. A failed assertion reports its file and line, then aborts.
 * Trace output passes printf arguments through, and the dump context streams text and integers.
 */
#include "classlib/core/debug.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "classlib/core/cobject.h"

CDumpContext afxDump;

void AfxAssertFailed(const char* file, int line)
{
    std::fprintf(stderr, "Assertion failed: %s(%d)\n", file, line);
    std::abort();
}

void AfxAssertValidObject(const CObject* object, const char* file, int line)
{
    // A null object fails the assertion, which aborts before AssertValid could be called through
    // it.
    if (!object) AfxAssertFailed(file, line);
    object->AssertValid();
}

void AfxTrace(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
}

CDumpContext& CDumpContext::operator<<(const char* text)
{
    std::fputs(text, stderr);
    return *this;
}

CDumpContext& CDumpContext::operator<<(int value)
{
    std::fprintf(stderr, "%d", value);
    return *this;
}
