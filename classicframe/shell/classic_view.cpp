/*
 * Holds the view behaviour the programs share. Creation sets text-mode scroll sizes from the
 * screen, the two zoom handlers step the level and repaint, and the print commands go to the
 * scroll view's printing. The zoom commands are mapped by each program's own view, not here.
 */
#include "classicframe/shell/classic_view.h"

#include "classicframe/shell/zoom.h"
#include "classlib/core/ids.h"
#include "classlib/wnd/window_rect.h"

IMPLEMENT_DYNAMIC(CClassicView, CScrollView)

BEGIN_MESSAGE_MAP(CClassicView, CScrollView)
    ON_WM_CREATE()
    ON_COMMAND_RANGE(ID_FILE_PRINT, ID_FILE_PRINT_DIRECT, &CScrollView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, &CScrollView::OnFilePrintPreview)
END_MESSAGE_MAP()

ClassicScrollSizes ClassicScrollSizesFor(int screenWidth, int screenHeight)
{
    // For a 1024 x 768 screen this gives a total of 2048 x 1536, a page of 256 x 192 and a line of
    // 20 x 15, by integer division.
    ClassicScrollSizes sizes;
    sizes.total = {2 * screenWidth, 2 * screenHeight};
    sizes.page = {sizes.total.cx / 8, sizes.total.cy / 8};
    sizes.line = {sizes.total.cx / 100, sizes.total.cy / 100};
    return sizes;
}

int CClassicView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CScrollView::OnCreate(lpCreateStruct) == -1) return -1;
    const ClassicScrollSizes sizes =
        ClassicScrollSizesFor(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    SetScrollSizes(MM_TEXT, sizes.total, sizes.page, sizes.line);
    return 0;
}

void CClassicView::OnZoomIn()
{
    m_zoomLevel += 1;
    // The level is clamped after the step, so zooming in at level 5 stays at 5, and the scale
    // factors follow the clamped level.
    if (m_zoomLevel >= kMaxZoomLevel) m_zoomLevel = kMaxZoomLevel;
    m_scaleX = m_scaleY = ZoomScale(m_zoomLevel);
    // Erases and repaints the whole view at the new factor.
    Invalidate(TRUE);
}

void CClassicView::OnZoomOut()
{
    m_zoomLevel -= 1;
    if (m_zoomLevel <= kMinZoomLevel) m_zoomLevel = kMinZoomLevel;
    m_scaleX = m_scaleY = ZoomScale(m_zoomLevel);
    Invalidate(TRUE);
}

BOOL CClassicView::PreCreateWindow(CREATESTRUCT& cs)
{
    return CScrollView::PreCreateWindow(cs);
}

BOOL CClassicView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

void CClassicView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CClassicView::OnEndPrinting(CDC*, CPrintInfo*) {}

void CClassicView::AssertValid() const
{
    CScrollView::AssertValid();
}

void CClassicView::Dump(CDumpContext& dc) const
{
    CScrollView::Dump(dc);
}
