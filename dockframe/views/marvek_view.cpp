/*
 * Feeds a unit impulse through the shared first-order low-pass, scaling the output tenfold.
 */
#include "dockframe/views/marvek_view.h"

IMPLEMENT_DYNCREATE(CMymarvekView, CView)

CMymarvekView::CMymarvekView() : CProgramView(300) {}

void CMymarvekView::PlotTimeResponse(CDC* pDC)
{
    // The first output, 0.1, becomes 1.0: a 50-pixel stem.
    PlotRecursiveResponse(pDC, firstOrderLowPass, UnitImpulse, 10.0);
}
