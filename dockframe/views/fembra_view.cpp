/*
 * Feeds a unit impulse through a second-order recursive filter.
 */
#include "dockframe/views/fembra_view.h"

IMPLEMENT_DYNCREATE(CMyfembraView, CView)

namespace {

// The order is 2, then a[0..2], then b[0..2] with b[0] unused; feedback is added, so y(n) =
// 0.049283 v(n) + ... with v(n) = x(n) + 1.2813 v(n-1) - 0.47844 v(n-2).
constexpr RecursiveFilter secondOrderFilter = {2, {0.049283, 0.098566, 0.049283}, {0.0, 1.2813, -0.47844}};

}  // namespace

CMyfembraView::CMyfembraView() : CProgramView(300) {}

void CMyfembraView::PlotTimeResponse(CDC* pDC)
{
    // The first output, a[0] = 0.049283, becomes 0.49283 and a stem of about 25 pixels.
    PlotRecursiveResponse(pDC, secondOrderFilter, UnitImpulse, 10.0);
}
