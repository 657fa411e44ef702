/*
 * A painter device context that always reports itself as printing.
 */
#include "classlib/gdi/printer_dc.h"

CPrinterDC::CPrinterDC(QPainter& painter) : CPainterDC(painter) {}

BOOL CPrinterDC::IsPrinting() const
{
    return TRUE;
}
