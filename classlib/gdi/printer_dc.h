#pragma once

#include "classlib/gdi/painter_dc.h"

// The device context of printing and print preview: a painter on the printer
// (or the preview's page), one unit per printer pixel.
class CPrinterDC : public CPainterDC {
public:
    explicit CPrinterDC(QPainter& painter);

    BOOL IsPrinting() const override;
};
