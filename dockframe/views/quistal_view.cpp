#include "dockframe/views/quistal_view.h"

#include <cmath>

#include "dockframe/views/frequency_frames.h"

IMPLEMENT_DYNCREATE(CquistalView, CView)

CquistalView::CquistalView() : CProgramView(quistalFrame) {}

// At 0 Hz the numerator is exactly 0 and the gain is -infinity dB: that point
// has no device coordinate and is left out, so the curve rises from the
// frame's bottom-left corner, where the frame leaves the current position.
void CquistalView::PlotResponse(CDC* pDC)
{
    double a[2] = {0.0, 0.0};
    double b[2] = {0.0, 0.0};
    const double pi = std::acos(-1.0);
    const double T = 0.00003333;  // sampling period in s
    const double omegaC = 2.0 * pi * 10000.0;  // cut-off 10 kHz
    const double t = std::tan(omegaC * T / 2.0);
    a[0] = 1 / (t + 1.0);
    b[1] = -(t - 1.0) / (t + 1.0);
    for (int i = 0; i <= 15; ++i) {
        const double f = i * 1000.0;
        const double omega = 2.0 * pi * f;
        const double nr = 1 - std::cos(omega * T);
        const double ni = std::sin(omega * T);
        const double n2 = std::pow(nr, 2.0) + std::pow(ni, 2.0);
        const double dr = 1 - std::cos(omega * T) * b[1];
        const double di = std::sin(omega * T) * b[1];
        const double d2 = std::pow(dr, 2.0) + std::pow(di, 2.0);
        const double g = std::sqrt(n2) * a[0] / std::sqrt(d2);
        const double dB = std::log10(g) * 20.0;
        PlotPoint(pDC, f, dB);
    }
}

void CquistalView::PlotPoint(CDC* pDC, double frequency, double value)
{
    PlotOn15kHzAxis(pDC, frequency, value, 8.0);  // as rud's: 8 pixels per dB
}
