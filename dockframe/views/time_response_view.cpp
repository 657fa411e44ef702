#include "dockframe/views/time_response_view.h"

#include "plotting/zoomed_dc.h"

namespace {

constexpr int inputBase = 100;

// The stem of sample n from the base line `base`. The end is truncated after
// the whole expression is evaluated in double: an output of about 1e-16 still
// ends on the base line, where a stem of zero length draws nothing.
void PlotStem(CDC* pDC, int n, double value, int base)
{
    pDC->MoveTo(6 * (n + 1), base);
    ZoomedDC(pDC).LineTo(6 * (n + 1), -50.0 * value + base);
}

}  // namespace

CTimeResponseView::CTimeResponseView(int outputBase) : m_outputBase(outputBase) {}

void CTimeResponseView::DrawResponse(CDC* pDC)
{
    PlotTimeResponse(pDC);
}

void CTimeResponseView::PlotInputSample(CDC* pDC, int n, double value)
{
    PlotStem(pDC, n, value, inputBase);
}

void CTimeResponseView::PlotOutputSample(CDC* pDC, int n, double value)
{
    PlotStem(pDC, n, value, m_outputBase);
}
