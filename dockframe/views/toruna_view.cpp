#include "dockframe/views/toruna_view.h"

#include <cmath>

IMPLEMENT_DYNCREATE(CMytorunaView, CView)

CMytorunaView::CMytorunaView() : CProgramView(250) {}

// The product is taken from the left in this order; sin of a value just off a
// multiple of pi is a tiny positive number at n = 30 and 90.
void CMytorunaView::PlotTimeResponse(CDC* pDC)
{
    const double pi = std::acos(-1.0);
    const double T = 1.0 / 30000.0;  // sampling period in s
    const auto sine500Hz = [pi, T](int n) { return 1.0 * std::sin(2.0 * pi * 500.0 * n * T); };
    PlotRecursiveResponse(pDC, firstOrderLowPass, sine500Hz, 1.0);
}
