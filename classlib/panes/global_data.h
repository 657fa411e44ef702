#pragma once

#include <string>

#include "classlib/gdi/cfont.h"

class CWnd;

// A font's creation values (the fourteen arguments of CreateFont).
using LOGFONT = FontAttributes;

// The system's non-client metrics: the fonts of menus and message boxes.
struct NONCLIENTMETRICS {
    UINT cbSize = 0;
    int iPaddedBorderWidth = 0;
    LOGFONT lfMenuFont;
    LOGFONT lfMessageFont;
};

// The user-interface data the docking framework shares among its controls.
struct AFX_GLOBAL_DATA {
    AFX_GLOBAL_DATA();
    // The regular font of the framework's own controls.
    CFont fontRegular;
    // Fills info; FALSE when cbSize is not the size of the full structure.
    BOOL GetNonClientMetrics(NONCLIENTMETRICS& info) const;
};
AFX_GLOBAL_DATA& GetGlobalData();

// Copies a font's creation values; FALSE for a font without a drawing object.
BOOL AfxGetLogFont(const CFont& font, LOGFONT* pLogFont);
// Creates a font from creation values.
BOOL AfxCreateFontIndirect(CFont& font, const LOGFONT* lpLogFont);
// Makes font the window's font; the window copies it, so the font may go.
void AfxSetWindowFont(CWnd& wnd, const CFont* pFont, BOOL bRedraw = TRUE);
// The creation values of the font the window shows its text in.
LOGFONT AfxGetWindowFont(const CWnd& wnd);
// Width and height of text in font on wnd's device, in pixels.
CSize AfxGetTextExtent(const CWnd& wnd, const CFont& font, const std::string& text);

// The stock default GUI font.
constexpr int DEFAULT_GUI_FONT = 17;
// The creation values of a stock font; FALSE for another index.
BOOL AfxGetStockLogFont(int nIndex, LOGFONT* pLogFont);
