#include "dockframe/views/phase_view.h"

#include <cmath>

#include "dockframe/views/frequency_frames.h"

IMPLEMENT_DYNCREATE(DedudeRedi, CView)

DedudeRedi::DedudeRedi() : CProgramView(phaseFrame) {}

// The real part is at least 1 - 0.9 > 0, so the one-argument arctangent
// needs no quadrant correction.
void DedudeRedi::PlotResponse(CDC* pDC)
{
    const double pi = std::acos(-1.0);
    const double T = 0.00003333;  // sampling period in s
    for (int i = 0; i <= 15; ++i) {
        const double f = i * 1000.0;
        const double omega = 2.0 * pi * f;
        const double re = 1 - std::cos(omega * T) * 0.9;
        const double im = std::sin(omega * T) * 0.9;
        const double phi = -std::atan(im / re);
        PlotPoint(pDC, f, phi);
    }
}

void DedudeRedi::PlotPoint(CDC* pDC, double frequency, double value)
{
    PlotOn15kHzAxis(pDC, frequency, value, 200.0);  // 200 pixels per radian
}
