#include "dockframe/views/rud_view.h"

#include "dockframe/views/frequency_frames.h"

IMPLEMENT_DYNCREATE(RidoZazu, CView)

RidoZazu::RidoZazu() : CProgramView(rudFrame) {}

void RidoZazu::PlotResponse(CDC* pDC)
{
    PlotLowPassGain(pDC, 0, 15, 1000.0);  // 0 to 15 kHz in steps of 1 kHz
}

void RidoZazu::PlotPoint(CDC* pDC, double frequency, double value)
{
    PlotOn15kHzAxis(pDC, frequency, value, 8.0);  // 8 pixels per dB
}
