/*
 * Supplies the framework's shared user-interface data: one lazily built instance whose regular
 * font is made from a fixed font description, and the same description is reported as the menu and
 * message fonts.
 */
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
    fontRegular.CreateFontIndirect(&font);
}

BOOL AFX_GLOBAL_DATA::GetNonClientMetrics(NONCLIENTMETRICS& info) const
{
    // Callers must set cbSize first; a zero or stale size returns FALSE and leaves info untouched.
    if (info.cbSize != sizeof(NONCLIENTMETRICS)) return FALSE;
    info.iPaddedBorderWidth = 0;
    info.lfMenuFont = SystemUiFont();
    info.lfMessageFont = SystemUiFont();
    return TRUE;
}

AFX_GLOBAL_DATA& GetGlobalData()
{
    // Built on the first call; every later call returns the same object.
    static AFX_GLOBAL_DATA data;
    return data;
}
