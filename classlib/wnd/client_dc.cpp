/*
 * Measures text for a window: the context starts with the default font's attributes, and
 * GetTextExtent maps the selected attributes to an installed font on the window's widget and
 * returns the text's horizontal advance and the line height.
 */
#include "classlib/wnd/client_dc.h"

#include <QFontMetrics>
#include <QWidget>

#include "classlib/gdi/font_mapping.h"
#include "classlib/wnd/cwnd.h"
#include "classlib/wnd/cwnd_internal.h"

CClientDC::CClientDC(CWnd* pWnd) : m_pWnd(pWnd), m_font(DefaultFont().Attributes()) {}

CClientDC::~CClientDC() = default;

CSize CClientDC::GetTextExtent(const std::string& str) const
{
    const QWidget* widget = m_pWnd ? WidgetOf(m_pWnd) : nullptr;
    if (!widget) return CSize();
    const QFontMetrics metrics(InstalledFont(m_font, widget));
    return CSize(metrics.horizontalAdvance(QString::fromStdString(str)), metrics.height());
}
