#include "classlib/wnd/cwnd.h"

#include <QAbstractScrollArea>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "classlib/wnd/message_box_internal.h"
#include "classlib/gdi/cfont.h"
#include "classlib/gdi/font_mapping.h"

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

CWnd::~CWnd()
{
    delete m_widgetWatch;
    if (m_widget) {
        QWidget* widget = m_widget;
        m_widget = nullptr;
        delete widget;
    }
}

void CWnd::AttachWidget(QWidget* widget)
{
    delete m_widgetWatch;
    m_widgetWatch = nullptr;
    m_widget = widget;
    if (widget) {
        m_widgetWatch = new QObject;
        QObject::connect(widget, &QObject::destroyed, m_widgetWatch, [this, widget] {
            if (m_widget == widget) m_widget = nullptr;
        });
    }
}

void CWnd::WidgetDestroyed()
{
    if (!m_widget) return;
    SendMessage(WM_DESTROY);
    m_widget = nullptr;
    delete m_widgetWatch;
    m_widgetWatch = nullptr;
    PostNcDestroy();
}

BOOL CWnd::CreateOnWidget(QWidget* widget, CREATESTRUCT& cs)
{
    AttachWidget(widget);
    if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

BOOL CWnd::DestroyWindow()
{
    if (!m_widget) return FALSE;
    delete m_widget;  // the widget's destructor calls WidgetDestroyed
    return TRUE;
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
    if (auto* area = dynamic_cast<QAbstractScrollArea*>(m_widget)) {
        area->viewport()->update();
    } else if (m_widget) {
        m_widget->update();
    }
}

void CWnd::UpdateWindow()
{
    if (m_widget) m_widget->repaint();
}

BOOL CWnd::ShowWindow(int nCmdShow)
{
    if (!m_widget) return FALSE;
    const BOOL wasVisible = m_widget->isVisible();
    m_widget->setVisible(nCmdShow != 0);
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const
{
    return m_widget && m_widget->isVisible();
}

BOOL CWnd::SetWindowPos(const CWnd*, int x, int y, int cx, int cy, UINT nFlags)
{
    if (!m_widget) return FALSE;
    if (!(nFlags & SWP_NOMOVE)) m_widget->move(x, y);
    // Qt has no negative sizes: a window squeezed below nothing has none.
    if (!(nFlags & SWP_NOSIZE)) m_widget->resize(cx < 0 ? 0 : cx, cy < 0 ? 0 : cy);
    if (!(nFlags & SWP_NOZORDER)) m_widget->raise();
    return TRUE;
}

void CWnd::GetWindowRect(LPRECT lpRect) const
{
    *lpRect = RECT{};
    if (!m_widget) return;
    const QPoint topLeft = m_widget->mapToGlobal(QPoint(0, 0));
    *lpRect = RECT{topLeft.x(), topLeft.y(), topLeft.x() + m_widget->width(), topLeft.y() + m_widget->height()};
}

void CWnd::GetClientRect(LPRECT lpRect) const
{
    *lpRect = RECT{};
    if (const QWidget* client = m_widget ? GetClientWidget() : nullptr) {
        lpRect->right = client->width();
        lpRect->bottom = client->height();
    }
}

void CWnd::ScreenToClient(POINT* lpPoint) const
{
    const QWidget* client = m_widget ? GetClientWidget() : nullptr;
    if (!client) return;
    const QPoint local = client->mapFromGlobal(QPoint(lpPoint->x, lpPoint->y));
    lpPoint->x = local.x();
    lpPoint->y = local.y();
}

void CWnd::ClientToScreen(POINT* lpPoint) const
{
    const QWidget* client = m_widget ? GetClientWidget() : nullptr;
    if (!client) return;
    const QPoint screen = client->mapToGlobal(QPoint(lpPoint->x, lpPoint->y));
    lpPoint->x = screen.x();
    lpPoint->y = screen.y();
}

void CWnd::ScreenToClient(LPRECT lpRect) const
{
    POINT topLeft{lpRect->left, lpRect->top};
    POINT bottomRight{lpRect->right, lpRect->bottom};
    ScreenToClient(&topLeft);
    ScreenToClient(&bottomRight);
    *lpRect = RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

void CWnd::SetFocus()
{
    if (QWidget* client = m_widget ? GetClientWidget() : nullptr) client->setFocus(Qt::OtherFocusReason);
}

void CWnd::SetFont(CFont* pFont, BOOL bRedraw)
{
    if (!pFont) return;
    // The creation values are kept: the installed face may differ from the one asked for.
    auto font = std::make_unique<CFont>();
    const FontAttributes& f = pFont->Attributes();
    font->CreateFontIndirect(&f);
    m_font = std::move(font);
    if (!m_widget) return;
    m_widget->setFont(InstalledFont(f, m_widget));
    if (bRedraw) m_widget->update();
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, void*)
{
    if (!m_widget || nIDEvent == 0) return 0;
    KillTimer(nIDEvent);
    auto* timer = new QTimer(m_widget);
    timer->setObjectName(QStringLiteral("afx_timer_%1").arg(nIDEvent));
    QObject::connect(timer, &QTimer::timeout, m_widget, [this, nIDEvent] { SendMessage(WM_TIMER, nIDEvent); });
    timer->start(static_cast<int>(nElapse));
    if (!timer->isActive()) {  // e.g. no event dispatcher on this thread
        delete timer;
        return 0;
    }
    return nIDEvent;
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent)
{
    if (!m_widget) return FALSE;
    QTimer* timer = m_widget->findChild<QTimer*>(QStringLiteral("afx_timer_%1").arg(nIDEvent),
                                                  Qt::FindDirectChildrenOnly);
    if (!timer) return FALSE;
    delete timer;
    return TRUE;
}

int CWnd::MessageBox(const char* text, const char* caption, UINT type)
{
    return AfxShowMessageBox(m_widget, text, caption, type);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return WindowProc(message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_widget) return FALSE;
    QPointer<QWidget> alive(m_widget);
    QMetaObject::invokeMethod(
        m_widget, [this, alive, message, wParam, lParam] { if (alive) SendMessage(message, wParam, lParam); },
        Qt::QueuedConnection);
    return TRUE;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND) return OnCommand(wParam, lParam);
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(message, 0, 0);
    if (!entry) return 0;
    AfxMsgArgs args;
    args.wParam = wParam;
    args.lParam = lParam;
    return entry->pfn(this, args);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM)
{
    return OnCmdMsg(static_cast<UINT>(wParam & 0xFFFF), CN_COMMAND, nullptr);
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&)
{
    return TRUE;
}

int CWnd::OnCreate(LPCREATESTRUCT)
{
    return static_cast<int>(Default());
}

void CWnd::OnDestroy()
{
    Default();
}

void CWnd::OnTimer(UINT_PTR)
{
    Default();
}
