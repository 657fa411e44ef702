#pragma once

#include <memory>

#include "classlib/core/types.h"

class CDockablePane;

// System colours that the panes paint with.
constexpr int COLOR_3DFACE = 15;
constexpr int COLOR_3DSHADOW = 16;
COLORREF GetSysColor(int nIndex);

// The paint device context of a pane's client area; valid inside the pane's
// WM_PAINT handler only, where it draws on the area being painted.
class CPanePaintDC {
public:
    explicit CPanePaintDC(CDockablePane* pPane);
    ~CPanePaintDC();
    CPanePaintDC(const CPanePaintDC&) = delete;
    CPanePaintDC& operator=(const CPanePaintDC&) = delete;

    // A one-pixel frame on the rectangle's edge: top and left in one colour,
    // bottom and right in the other.
    void Draw3dRect(const RECT& rect, COLORREF clrTopLeft, COLORREF clrBottomRight);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
