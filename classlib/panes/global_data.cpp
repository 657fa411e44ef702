#include "classlib/panes/global_data.h"

#include <QFontMetrics>
#include <QWidget>

#include "classlib/gdi/font_mapping.h"
#include "classlib/wnd/cwnd.h"

namespace {

// The face and size this platform gives menus and messages.
LOGFONT SystemUiFont()
{
    LOGFONT font;
    font.height = -12;
    font.weight = FW_NORMAL;
    font.charSet = 128;  // SHIFTJIS_CHARSET
    font.faceName = "Meiryo UI";
    return font;
}

}  // namespace

AFX_GLOBAL_DATA::AFX_GLOBAL_DATA()
{
    const LOGFONT font = SystemUiFont();
    AfxCreateFontIndirect(fontRegular, &font);
}

BOOL AFX_GLOBAL_DATA::GetNonClientMetrics(NONCLIENTMETRICS& info) const
{
    if (info.cbSize != sizeof(NONCLIENTMETRICS)) return FALSE;
    info.iPaddedBorderWidth = 0;
    info.lfMenuFont = SystemUiFont();
    info.lfMessageFont = SystemUiFont();
    return TRUE;
}

AFX_GLOBAL_DATA& GetGlobalData()
{
    static AFX_GLOBAL_DATA data;
    return data;
}

BOOL AfxGetLogFont(const CFont& font, LOGFONT* pLogFont)
{
    if (!font.GetSafeHandle() || !pLogFont) return FALSE;
    *pLogFont = font.Attributes();
    return TRUE;
}

BOOL AfxCreateFontIndirect(CFont& font, const LOGFONT* f)
{
    if (!f) return FALSE;
    return font.CreateFont(f->height, f->width, f->escapement, f->orientation, f->weight, f->italic, f->underline,
                           f->strikeOut, f->charSet, f->outPrecision, f->clipPrecision, f->quality,
                           f->pitchAndFamily, f->faceName.c_str());
}

namespace {
constexpr const char* kFontProperty = "afx_font_face";
}

void AfxSetWindowFont(CWnd& wnd, const CFont* pFont, BOOL bRedraw)
{
    QWidget* widget = wnd.GetWidget();
    if (!widget || !pFont) return;
    const LOGFONT& f = pFont->Attributes();
    widget->setFont(InstalledFont(f, widget));
    // Keep the creation values: the installed face may differ from the one asked for.
    widget->setProperty(kFontProperty, QString::fromStdString(f.faceName));
    widget->setProperty("afx_font_height", f.height);
    widget->setProperty("afx_font_weight", f.weight);
    widget->setProperty("afx_font_italic", static_cast<int>(f.italic));
    widget->setProperty("afx_font_charset", static_cast<int>(f.charSet));
    if (bRedraw) widget->update();
}

LOGFONT AfxGetWindowFont(const CWnd& wnd)
{
    LOGFONT font;
    const QWidget* widget = wnd.GetWidget();
    if (!widget || !widget->property(kFontProperty).isValid()) return font;
    font.faceName = widget->property(kFontProperty).toString().toStdString();
    font.height = widget->property("afx_font_height").toInt();
    font.weight = widget->property("afx_font_weight").toInt();
    font.italic = static_cast<BYTE>(widget->property("afx_font_italic").toInt());
    font.charSet = static_cast<BYTE>(widget->property("afx_font_charset").toInt());
    return font;
}

CSize AfxGetTextExtent(const CWnd& wnd, const CFont& font, const std::string& text)
{
    const QWidget* widget = wnd.GetWidget();
    if (!widget) return CSize();
    const QFontMetrics metrics(InstalledFont(font.Attributes(), widget));
    return CSize(metrics.horizontalAdvance(QString::fromStdString(text)), metrics.height());
}

BOOL AfxGetStockLogFont(int nIndex, LOGFONT* pLogFont)
{
    if (nIndex != DEFAULT_GUI_FONT || !pLogFont) return FALSE;
    LOGFONT font;
    font.height = -12;
    font.weight = FW_NORMAL;
    font.charSet = 128;  // SHIFTJIS_CHARSET
    font.pitchAndFamily = FF_SWISS;
    font.faceName = "MS UI Gothic";
    *pLogFont = font;
    return TRUE;
}
