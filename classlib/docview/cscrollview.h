#pragma once

#include "classlib/docview/cview.h"

// A view over a scrollable area: total size, page and line steps in device
// units (text mapping mode). The origin is shifted by the scroll position
// before each repaint, so OnDraw uses the area's own coordinates.
class CScrollView : public CView {
    DECLARE_DYNAMIC(CScrollView)
public:
    static const SIZE sizeDefault;  // page: a tenth of the total; line: a tenth of the page

    void SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage = sizeDefault,
                        const SIZE& sizeLine = sizeDefault);
    void GetDeviceScrollSizes(int& nMapMode, SIZE& sizeTotal, SIZE& sizePage, SIZE& sizeLine) const;
    CPoint GetScrollPosition() const;
    void ScrollToPosition(POINT pt);
    void OnSize(UINT nType, int cx, int cy);

    DECLARE_MESSAGE_MAP()

protected:
    CScrollView() = default;
    HWND CreateViewWindow(HWND hWndParent) override;

private:
    void UpdateBars();

    int m_nMapMode = 0;
    SIZE m_totalDev;
    SIZE m_pageDev;
    SIZE m_lineDev;
};
