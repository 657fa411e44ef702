#pragma once

#include "dockframe/views/documents.h"
#include "dockframe/views/frequency_view.h"

// quistal: gain in dB of a first-order recursive high-pass designed by the bilinear transform
// with a cut-off of 10 kHz, at 0 to 15 kHz.
class CquistalView : public CProgramView<CquistalDoc, CFrequencyView> {
    DECLARE_DYNCREATE(CquistalView)
public:
    CquistalView();
    void PlotResponse(CDC* pDC) override;
    void PlotPoint(CDC* pDC, double frequency, double value) override;
};
