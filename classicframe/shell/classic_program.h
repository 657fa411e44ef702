#pragma once

#include <span>

#include "classlib/core/cobject.h"
#include "classlib/core/types.h"

struct ResourceSet;

// What one classic-frame program brings to the shared shell: its resources,
// its document and view classes and the few numbers in which the shells differ.
struct ClassicProgram {
    const ResourceSet& (*resources)();
    const CRuntimeClass* documentClass;
    const CRuntimeClass* viewClass;
    // The program's own tool-bar buttons from the left (ID_SEPARATOR is a gap);
    // the shell puts the file buttons before them and About after.
    std::span<const UINT> commandButtons;
    int childClientBottom;        // bottom of a document window's client area
    bool clockPassesTimerOn;      // the clock handler hands WM_TIMER on to the class library
};

// The running program's data (set by its application object).
const ClassicProgram& CurrentClassicProgram();
