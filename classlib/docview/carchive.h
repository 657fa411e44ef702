#pragma once

#include <iostream>

#include "classlib/core/types.h"

// A file opened for a document's Serialize, in one direction.
class CArchive {
public:
    enum Mode { load = 1, store = 0 };
    CArchive(std::iostream& file, Mode mode) : m_file(file), m_mode(mode) {}

    BOOL IsStoring() const { return m_mode == store; }
    BOOL IsLoading() const { return m_mode == load; }

private:
    std::iostream& m_file;
    Mode m_mode;
};
