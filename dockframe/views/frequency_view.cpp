#include "dockframe/views/frequency_view.h"

#include <cmath>

#include "plotting/graph_frame.h"
#include "plotting/zoomed_dc.h"

CFrequencyView::CFrequencyView(const GraphFrame& frame) : m_frame(&frame) {}

void CFrequencyView::DrawGraphFrame(CDC* pDC)
{
    ::DrawGraphFrame(ZoomedDC(pDC), *m_frame);
}

void CFrequencyView::DrawResponse(CDC* pDC)
{
    DrawGraphFrame(pDC);
    PlotResponse(pDC);
}

// Every formula keeps its order of operations: the pixels depend on the last
// bit (1 - 0.9 in double lies below 0.1, which lifts the 0 Hz point to y = 49).
void CFrequencyView::PlotLowPassGain(CDC* pDC, int firstStep, int lastStep, double hzPerStep)
{
    double a[2] = {0.0, 0.0};
    double b[2] = {0.0, 0.0};
    const double pi = std::acos(-1.0);
    const double T = 0.00003333;  // sampling period in s
    a[0] = 0.1;
    b[1] = 0.9;
    for (int i = firstStep; i <= lastStep; ++i) {
        const double f = i * hzPerStep;
        const double omega = 2.0 * pi * f;
        const double re = 1 - std::cos(omega * T) * b[1];
        const double im = std::sin(omega * T) * b[1];
        const double g = a[0] / std::sqrt(std::pow(re, 2.0) + std::pow(im, 2.0));
        const double dB = std::log10(g) * 20.0;
        PlotPoint(pDC, f, dB);
    }
}

void CFrequencyView::PlotOn15kHzAxis(CDC* pDC, double frequency, double value, double pixelsPerUnit)
{
    const double k = frequency / 1000.0;  // kHz
    const double y = 50.0 - pixelsPerUnit * value;
    const double x = 23.333333333333332 * k + 100.0;  // the double nearest 70/3: 70 pixels per 3 kHz
    ZoomedDC(pDC).LineTo(x, y);
}
