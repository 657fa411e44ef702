#pragma once

#include <QPrinter>

// The printer that Print Setup chooses and printing uses (AppServices::GetPrinter).
class CAppPrinter : public QPrinter {
public:
    CAppPrinter() : QPrinter(QPrinter::HighResolution) {}
};
