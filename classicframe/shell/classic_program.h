#pragma once

#include "classlib/core/cobject.h"
#include "classlib/core/types.h"

struct ResourceSet;

// What one classic-frame program brings to the shared shell: its resources,
// its document and view classes and the few numbers in which the shells differ.
struct ClassicProgram {
    const ResourceSet& (*resources)();
    const CRuntimeClass* documentClass;
    const CRuntimeClass* viewClass;
    const UINT* toolbarButtons;   // command ids from the left, 0 for a separator
    int toolbarButtonCount;
    int childClientBottom;        // bottom of a document window's client area
    bool clockPassesTimerOn;      // the clock handler hands WM_TIMER on to the class library
};

// The running program's data (set by its application object).
const ClassicProgram& CurrentClassicProgram();
