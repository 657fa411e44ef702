#include "classlib/wnd/cwnd.h"

#include <QObject>
#include <QString>
#include <QWidget>

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

CWnd::~CWnd() = default;

void CWnd::AttachWidget(QWidget* widget)
{
    m_widget = widget;
    if (widget) {
        QObject::connect(widget, &QObject::destroyed, [this, widget] {
            if (m_widget == widget) m_widget = nullptr;
        });
    }
}

void CWnd::SetWindowText(const std::string& text)
{
    if (m_widget) m_widget->setWindowTitle(QString::fromStdString(text));
}

std::string CWnd::GetWindowText() const
{
    return m_widget ? m_widget->windowTitle().toStdString() : std::string();
}

BOOL CWnd::EnableWindow(BOOL enable)
{
    if (!m_widget) return FALSE;
    const BOOL wasDisabled = !m_widget->isEnabled();
    m_widget->setEnabled(enable != FALSE);
    return wasDisabled;
}

void CWnd::Invalidate(BOOL)
{
    if (m_widget) m_widget->update();
}
