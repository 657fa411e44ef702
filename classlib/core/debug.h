#pragma once

#include <cstddef>
#include <string>

class CObject;

// Debug diagnostics. In a debug build (no NDEBUG) ASSERT reports a failed
// condition with its source file and line on standard error and aborts,
// ASSERT_VALID runs an object's AssertValid, TRACE writes to standard error
// and DEBUG_NEW records where an object was allocated. A release build keeps
// none of them.

void AfxAssertFailed(const char* file, int line);
void AfxAssertValidObject(const CObject* object, const char* file, int line);
void AfxTrace(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Where a class-library object was allocated with DEBUG_NEW; file is nullptr
// when it was not (or in a release build).
struct AfxAllocationSource {
    const char* file = nullptr;
    int line = 0;
};
AfxAllocationSource AfxGetAllocationSource(const void* object);

// Debug output of an object's state (the Dump diagnostics).
class CDumpContext {
public:
    CDumpContext& operator<<(const char* text);
    CDumpContext& operator<<(const std::string& text) { return *this << text.c_str(); }
    CDumpContext& operator<<(int value);
};
extern CDumpContext afxDump;

#ifndef NDEBUG
#define ASSERT(f) ((f) ? (void)0 : AfxAssertFailed(__FILE__, __LINE__))
#define ASSERT_VALID(pObj) AfxAssertValidObject(pObj, __FILE__, __LINE__)
#define TRACE(...) AfxTrace(__VA_ARGS__)
#define DEBUG_NEW new (__FILE__, __LINE__)
#else
#define ASSERT(f) ((void)0)
#define ASSERT_VALID(pObj) ((void)(pObj))
#define TRACE(...) ((void)0)
#define DEBUG_NEW new
#endif
