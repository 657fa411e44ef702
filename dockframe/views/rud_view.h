#pragma once

#include "dockframe/views/documents.h"
#include "dockframe/views/frequency_view.h"

// rud: gain in dB of the first-order recursive low-pass y(n) = 0.1 x(n) + 0.9 y(n-1) at 0 to 15 kHz.
class RidoZazu : public CProgramView<DuzoVor, CFrequencyView> {
    DECLARE_DYNCREATE(RidoZazu)
public:
    RidoZazu();
    void PlotResponse(CDC* pDC) override;
    void PlotPoint(CDC* pDC, double frequency, double value) override;
};
