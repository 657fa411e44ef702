#pragma once

#include "classlib/panes/property_grid.h"

class QWidget;

struct PropertyGridInternal {
    // The widget in the value cell of pProp (combo box, spin box, button row), nullptr when none.
    static QWidget* ValueEditor(const CMFCPropertyGridCtrl& grid, const CMFCPropertyGridProperty* pProp);
};
