#pragma once

#include "classicframe/shell/zoom.h"
#include "classlib/docview/cscrollview.h"
#include "plotting/selected_object.h"
#include "plotting/zoomed_dc.h"

// What the three classic-frame views share: the scroll sizes set at creation
// (twice the screen), the zoom state with its two commands, the zoom mapping
// and the printing members. Each program's view adds its own map entries for
// the zoom commands (their ids differ) and its drawing.
class CClassicView : public CScrollView {
    DECLARE_DYNAMIC(CClassicView)
public:
    double m_scaleX = 1.0;
    double m_scaleY = 1.0;
    int m_zoomLevel = 0;  // always within -5..5

    // The label and title fonts: "Roman", 20 units high, zoomed like the
    // coordinates; the title's escapement runs it upward.
    static constexpr PlotFont kLabelFont = {20, 0, FF_ROMAN | DEFAULT_PITCH, "Roman"};
    static constexpr PlotFont kUprightFont = {20, 900, FF_ROMAN | DEFAULT_PITCH, "Roman"};

    // The device context drawn through the zoom mapping of the current level
    // (the factor of m_scaleX and m_scaleY, which are always that level's).
    ZoomedDC Zoomed(CDC* pDC) const { return ZoomedDC(pDC, ZoomScale(m_zoomLevel)); }

    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnZoomIn();
    void OnZoomOut();

    DECLARE_MESSAGE_MAP()

protected:
    CClassicView() = default;
};

// Total, page and line scroll sizes for a screen of cx x cy pixels.
struct ClassicScrollSizes {
    SIZE total;
    SIZE page;
    SIZE line;
};
ClassicScrollSizes ClassicScrollSizesFor(int screenWidth, int screenHeight);
