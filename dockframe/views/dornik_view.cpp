/*
 * Feeds a unit step through the shared first-order low-pass and draws the output at unit gain.
 */
#include "dockframe/views/dornik_view.h"

IMPLEMENT_DYNCREATE(CMydornikView, CView)

CMydornikView::CMydornikView() : CProgramView(300) {}

void CMydornikView::PlotTimeResponse(CDC* pDC)
{
    PlotRecursiveResponse(pDC, firstOrderLowPass, UnitStep, 1.0);
}
