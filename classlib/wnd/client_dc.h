#pragma once

#include <string>

#include "classlib/gdi/cdc.h"

class CWnd;

// A device context on a window's client area outside its paint pass. It
// measures text in the selected font on the window's screen; a window paints
// only in its paint pass, so what is drawn through this context shows nothing.
class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;

    // Width and height of the string in the selected font, in pixels; 0 x 0
    // while the window has no widget.
    CSize GetTextExtent(const std::string& str) const;

protected:
    void DoRectangle(int, int, int, int) override {}
    void DoLineTo(int, int, int, int) override {}
    void DoTextOut(int, int, std::string_view) override {}
    void DoSelectPen(const CPen&) override {}
    void DoSelectFont(const CFont& font) override { m_font = font.Attributes(); }

private:
    const CWnd* m_pWnd;
    FontAttributes m_font;
};
