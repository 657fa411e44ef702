#pragma once

#include <QPrinter>

#include "classlib/app/cwinapp.h"

// The printer that Print Setup chooses and printing uses.
class CAppPrinter : public QPrinter {
public:
    CAppPrinter() : QPrinter(QPrinter::HighResolution) {}
};
