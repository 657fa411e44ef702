#include "dockframe/views/velmor_view.h"

#include "dockframe/views/frequency_frames.h"
#include "plotting/zoomed_dc.h"

IMPLEMENT_DYNCREATE(CvelmorView, CView)

CvelmorView::CvelmorView() : CProgramView(velmorFrame) {}

void CvelmorView::PlotResponse(CDC* pDC)
{
    PlotLowPassGain(pDC, -24, 24, 2500.0);  // -60 to +60 kHz in steps of 2.5 kHz
}

void CvelmorView::PlotPoint(CDC* pDC, double frequency, double value)
{
    const double k = frequency / 1000.0;  // kHz
    const double y = 50.0 - 8.0 * value;  // 8 pixels per dB
    const double x = (k + 60.0) * 3.25 + 100.0;  // 65 pixels per 20 kHz from -60 kHz at x = 100
    ZoomedDC(pDC).LineTo(x, y);
}
