#pragma once

#include "dockframe/views/documents.h"
#include "dockframe/views/frequency_view.h"

// velmor: gain in dB of rud's low-pass at -60 to +60 kHz, where it repeats every 1/T (about 30 kHz).
class CvelmorView : public CProgramView<CvelmorDoc, CFrequencyView> {
    DECLARE_DYNCREATE(CvelmorView)
public:
    CvelmorView();
    void PlotResponse(CDC* pDC) override;
    void PlotPoint(CDC* pDC, double frequency, double value) override;
};
