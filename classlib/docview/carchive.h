#pragma once

#include <iostream>
#include <string>

#include "classlib/core/types.h"

class CObject;
struct CRuntimeClass;

// A file opened for Serialize, in one direction. Numbers are written as
// 4-byte little-endian words, strings as their byte count and bytes; an
// object as its class name and schema, then its own data.
class CArchive {
public:
    enum Mode { load = 1, store = 0 };
    CArchive(std::iostream& file, Mode mode) : m_file(file), m_mode(mode) {}

    BOOL IsStoring() const { return m_mode == store; }
    BOOL IsLoading() const { return m_mode == load; }

    CArchive& operator<<(UINT value);
    CArchive& operator<<(int value);
    CArchive& operator<<(const std::string& value);
    CArchive& operator>>(UINT& value);
    CArchive& operator>>(int& value);
    CArchive& operator>>(std::string& value);

    void WriteObject(const CObject* pOb);
    // A new object of the class recorded in the archive. nullptr for a null
    // object, and when the class is not registered, its schema differs from
    // the one recorded, it is not pClassRefRequested or derived from it, or
    // the archive ends early.
    CObject* ReadObject(const CRuntimeClass* pClassRefRequested);

private:
    std::iostream& m_file;
    Mode m_mode;
};
