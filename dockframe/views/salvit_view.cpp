#include "dockframe/views/salvit_view.h"

IMPLEMENT_DYNCREATE(CMysalvitView, CView)

CMysalvitView::CMysalvitView() : CProgramView(300) {}

// A non-recursive filter: x is its input delay line, x[0] the newest input.
void CMysalvitView::PlotTimeResponse(CDC* pDC)
{
    double x[2] = {0.0, 0.0};
    const double a[2] = {0.5, 0.5};
    for (int n = 0; n <= kLastSample; ++n) {
        x[0] = UnitImpulse(n);
        double y = 0;
        for (int k = 0; k <= 1; ++k) y = a[k] * x[k] + y;
        x[1] = x[0];
        PlotInputSample(pDC, n, x[0]);
        PlotOutputSample(pDC, n, y);
    }
}
