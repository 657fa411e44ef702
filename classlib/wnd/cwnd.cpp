/*
 * Binds a CWnd to its Qt widget and maps window calls onto it. Attach names the object in the
 * widget's property and watches the widget's destruction; WidgetDestroyed then sends WM_DESTROY
 * and calls PostNcDestroy. SendMessage goes straight to WindowProc, which sends WM_COMMAND to the
 * command route and looks other messages up in the message map, and PostMessage queues that same
 * call.
 */
#include "classlib/wnd/cwnd.h"

#include <QAbstractScrollArea>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <vector>

#include "classlib/core/cmdui.h"
#include "classlib/wnd/cwnd_internal.h"
#include "classlib/wnd/message_box_internal.h"
#include "classlib/gdi/cfont.h"
#include "classlib/gdi/font_mapping.h"

// Receives the attached widget's destruction; connections end with it.
class WidgetWatch : public QObject {};

namespace {

// The property of a widget that names its window object.
constexpr char kWindowProperty[] = "afx_wnd";

CWnd* WindowOf(const QObject* widget)
{
    // The property holds the object as a void*; a widget without the property yields nullptr.
    return static_cast<CWnd*>(widget->property(kWindowProperty).value<void*>());
}

// The windows inside area whose nearest window above them is parent.
std::vector<CWnd*> ChildWindowsOf(const QWidget* area, const CWnd* parent)
{
    // Depth-first: a widget with its own window object counts as one child and its subtree is not
    // entered, while plain widgets (and the parent's own widget) are looked through, so windows
    // wrapped in layout widgets are still found.
    std::vector<CWnd*> children;
    for (QObject* object : area->children()) {
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget) continue;
        CWnd* wnd = WindowOf(widget);
        if (wnd && wnd != parent) {
            children.push_back(wnd);
        } else {
            const std::vector<CWnd*> nested = ChildWindowsOf(widget, parent);
            children.insert(children.end(), nested.begin(), nested.end());
        }
    }
    return children;
}

// The client area of a window that has its window, else nullptr.
QWidget* OpenClientArea(const CWnd& wnd)
{
    // The attached window decides: while it is gone there is no client area, whatever
    // GetClientHwnd returns.
    return wnd.GetSafeHwnd() ? ClientWidgetOf(wnd) : nullptr;
}

// A child window as the element of its control id: the update enables or disables it.
class WindowCmdUI : public CCmdUI {
public:
    WindowCmdUI(UINT nID, CWnd& wnd) : CCmdUI(nID), m_wnd(wnd) {}
    // Records the state in the base class and also enables or disables the child window itself.
    void Enable(BOOL bOn) override
    {
        CCmdUI::Enable(bOn);
        m_wnd.EnableWindow(bOn);
    }

private:
    CWnd& m_wnd;
};

}  // namespace

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    // Resetting the watch first ends the destroyed connection, whose lambda captures this; m_hWnd
    // is cleared before the delete, so a WidgetDestroyed call from the widget's destructor returns
    // at once and no message reaches this dying object.
    m_watch.reset();
    if (QWidget* widget = WidgetOf(m_hWnd)) {
        m_hWnd = nullptr;
        delete widget;
    }
}

void CWnd::Attach(HWND hWnd)
{
    // The previous widget loses its watch and its property first, so its later destruction no
    // longer touches this object.
    m_watch.reset();
    if (QWidget* previous = WidgetOf(m_hWnd)) previous->setProperty(kWindowProperty, QVariant());
    m_hWnd = hWnd;
    if (QWidget* widget = WidgetOf(hWnd)) {
        widget->setProperty(kWindowProperty, QVariant::fromValue<void*>(this));
        m_watch = std::make_unique<WidgetWatch>();
        // m_hWnd is cleared only if this widget is still the attached one, so it cannot undo a
        // newer attachment.
        QObject::connect(widget, &QObject::destroyed, m_watch.get(), [this, hWnd] {
            if (m_hWnd == hWnd) m_hWnd = nullptr;
        });
    }
}

void CWnd::WidgetDestroyed()
{
    // Runs once: WM_DESTROY goes out while the handle is still set, so handlers can still reach
    // the widget, and the cleared handle makes any later call return early.
    if (!m_hWnd) return;
    SendMessage(WM_DESTROY);
    m_hWnd = nullptr;
    m_watch.reset();
    PostNcDestroy();
}

BOOL CWnd::CreateOnWindow(HWND hWnd, CREATESTRUCT& cs)
{
    Attach(hWnd);
    // OnCreate returning -1 rejects the creation: the widget is destroyed again, with WM_DESTROY
    // and PostNcDestroy, and FALSE is returned.
    if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd) return FALSE;
    delete WidgetOf(m_hWnd);  // the widget's destructor calls WidgetDestroyed
    return TRUE;
}

void CWnd::SetWindowText(const std::string& text)
{
    if (m_hWnd) WidgetOf(m_hWnd)->setWindowTitle(QString::fromStdString(text));
}

std::string CWnd::GetWindowText() const
{
    return m_hWnd ? WidgetOf(m_hWnd)->windowTitle().toStdString() : std::string();
}

BOOL CWnd::EnableWindow(BOOL enable)
{
    QWidget* widget = WidgetOf(m_hWnd);
    if (!widget) return FALSE;
    const BOOL wasDisabled = !widget->isEnabled();
    widget->setEnabled(enable != FALSE);
    return wasDisabled;
}

void CWnd::Invalidate(BOOL)
{
    // Scroll areas paint in their viewport, so the viewport is the widget repainted.
    if (auto* area = dynamic_cast<QAbstractScrollArea*>(WidgetOf(m_hWnd))) {
        area->viewport()->update();
    } else if (m_hWnd) {
        WidgetOf(m_hWnd)->update();
    }
}

void CWnd::UpdateWindow()
{
    if (m_hWnd) WidgetOf(m_hWnd)->repaint();
}

BOOL CWnd::ShowWindow(int nCmdShow)
{
    QWidget* widget = WidgetOf(m_hWnd);
    if (!widget) return FALSE;
    const BOOL wasVisible = widget->isVisible();
    // Any nonzero show command shows the window and 0 hides it; the result is the visibility
    // before the call.
    widget->setVisible(nCmdShow != 0);
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const
{
    return m_hWnd && WidgetOf(m_hWnd)->isVisible();
}

BOOL CWnd::SetWindowPos(const CWnd*, int x, int y, int cx, int cy, UINT nFlags)
{
    QWidget* widget = WidgetOf(m_hWnd);
    if (!widget) return FALSE;
    if (!(nFlags & SWP_NOMOVE)) widget->move(x, y);
    // Qt has no negative sizes: a window squeezed below nothing has none.
    if (!(nFlags & SWP_NOSIZE)) widget->resize(cx < 0 ? 0 : cx, cy < 0 ? 0 : cy);
    if (!(nFlags & SWP_NOZORDER)) widget->raise();
    return TRUE;
}

void CWnd::GetWindowRect(LPRECT lpRect) const
{
    *lpRect = RECT{};
    QWidget* widget = WidgetOf(m_hWnd);
    if (!widget) return;
    // The widget's origin mapped to the screen plus its full size; a rectangle of zeros without a
    // widget.
    const QPoint topLeft = widget->mapToGlobal(QPoint(0, 0));
    *lpRect = RECT{topLeft.x(), topLeft.y(), topLeft.x() + widget->width(), topLeft.y() + widget->height()};
}

void CWnd::GetClientRect(LPRECT lpRect) const
{
    *lpRect = RECT{};
    if (const QWidget* client = OpenClientArea(*this)) {
        lpRect->right = client->width();
        lpRect->bottom = client->height();
    }
}

void CWnd::ScreenToClient(POINT* lpPoint) const
{
    const QWidget* client = OpenClientArea(*this);
    if (!client) return;
    const QPoint local = client->mapFromGlobal(QPoint(lpPoint->x, lpPoint->y));
    lpPoint->x = local.x();
    lpPoint->y = local.y();
}

void CWnd::ClientToScreen(POINT* lpPoint) const
{
    const QWidget* client = OpenClientArea(*this);
    if (!client) return;
    const QPoint screen = client->mapToGlobal(QPoint(lpPoint->x, lpPoint->y));
    lpPoint->x = screen.x();
    lpPoint->y = screen.y();
}

void CWnd::ScreenToClient(LPRECT lpRect) const
{
    // Both corners are converted on their own; without a client area they stay in screen
    // coordinates.
    POINT topLeft{lpRect->left, lpRect->top};
    POINT bottomRight{lpRect->right, lpRect->bottom};
    ScreenToClient(&topLeft);
    ScreenToClient(&bottomRight);
    *lpRect = RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

int CWnd::SetDlgCtrlID(int nID)
{
    // Ids are stored unsigned, so -1 becomes all bits set, the value UpdateDialogControls skips.
    const int previous = static_cast<int>(m_nID);
    m_nID = static_cast<UINT>(nID);
    return previous;
}

void CWnd::UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    const QWidget* client = OpenClientArea(*this);
    if (!client) return;
    // Only the nearest child windows are updated, not the windows inside them.
    for (CWnd* child : ChildWindowsOf(client, this)) {
        const UINT id = child->GetDlgCtrlID();
        if (id == 0 || id == static_cast<UINT>(-1)) continue;  // no id, or a static control's
        WindowCmdUI ui(id, *child);
        ui.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}

void CWnd::SetFocus()
{
    if (QWidget* client = OpenClientArea(*this)) client->setFocus(Qt::OtherFocusReason);
}

void CWnd::SetFont(CFont* pFont, BOOL bRedraw)
{
    if (!pFont) return;
    // The creation values are kept: the installed face may differ from the one asked for.
    auto font = std::make_unique<CFont>();
    const FontAttributes& f = pFont->Attributes();
    font->CreateFontIndirect(&f);
    m_font = std::move(font);
    QWidget* widget = WidgetOf(m_hWnd);
    if (!widget) return;
    // The attributes are mapped to a font installed for this widget before the widget gets them.
    widget->setFont(InstalledFont(f, widget));
    if (bRedraw) widget->update();
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, void*)
{
    QWidget* widget = WidgetOf(m_hWnd);
    if (!widget || nIDEvent == 0) return 0;
    // Id 0 is refused because 0 is the failure result; restarting an id replaces its old timer
    // instead of running two.
    KillTimer(nIDEvent);
    auto* timer = new QTimer(widget);
    // The timer is a child of the widget named by its id, which is how KillTimer finds it and why
    // it goes with the widget.
    timer->setObjectName(QStringLiteral("afx_timer_%1").arg(nIDEvent));
    QObject::connect(timer, &QTimer::timeout, widget, [this, nIDEvent] { SendMessage(WM_TIMER, nIDEvent); });
    timer->start(static_cast<int>(nElapse));
    if (!timer->isActive()) {  // e.g. no event dispatcher on this thread
        delete timer;
        return 0;
    }
    return nIDEvent;
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent)
{
    if (!m_hWnd) return FALSE;
    // Only direct children are searched, so timers of child windows with the same id are left
    // alone.
    QTimer* timer = WidgetOf(m_hWnd)->findChild<QTimer*>(QStringLiteral("afx_timer_%1").arg(nIDEvent),
                                                  Qt::FindDirectChildrenOnly);
    if (!timer) return FALSE;
    delete timer;
    return TRUE;
}

int CWnd::MessageBox(const char* text, const char* caption, UINT type)
{
    return AfxShowMessageBox(WidgetOf(m_hWnd), text, caption, type);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return WindowProc(message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    QWidget* widget = WidgetOf(m_hWnd);
    if (!widget) return FALSE;
    // The alive check drops the message when the widget was deleted before the queued call runs.
    QPointer<QWidget> alive(widget);
    QMetaObject::invokeMethod(
        widget, [this, alive, message, wParam, lParam] { if (alive) SendMessage(message, wParam, lParam); },
        Qt::QueuedConnection);
    return TRUE;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // WM_COMMAND bypasses the message map: it goes to OnCommand and on to the command route.
    if (message == WM_COMMAND) return OnCommand(wParam, lParam);
    // Entries are looked up by message alone, with code and id 0; an unmapped message returns 0.
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(message, 0, 0);
    if (!entry) return 0;
    AfxMsgArgs args;
    args.wParam = wParam;
    args.lParam = lParam;
    return entry->pfn(this, args);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM)
{
    // Only the low 16 bits carry the command id: a wParam of 65536 + 112 routes command 112.
    return OnCmdMsg(static_cast<UINT>(wParam & 0xFFFF), CN_COMMAND, nullptr);
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&)
{
    return TRUE;
}

int CWnd::OnCreate(LPCREATESTRUCT)
{
    // Default returns 0, so the base handler accepts the creation.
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
