#pragma once

#include "dockframe/views/documents.h"
#include "dockframe/views/frequency_view.h"

// phase: phase in radians of rud's low-pass at 0 to 15 kHz.
class DedudeRedi : public CProgramView<RoruraRuz, CFrequencyView> {
    DECLARE_DYNCREATE(DedudeRedi)
public:
    DedudeRedi();
    void PlotResponse(CDC* pDC) override;
    void PlotPoint(CDC* pDC, double frequency, double value) override;
};
