#include "classlib/framex/dock_tab_icons.h"

#include <QDockWidget>
#include <QEvent>
#include <QMainWindow>
#include <QTabBar>
#include <QTimer>

namespace {

// The pane of a tab: the layout keeps the dock widget's address as the tab's
// data; the title is the fallback.
QDockWidget* DockOfTab(const QTabBar* tabs, int index, const QList<QDockWidget*>& docks)
{
    const quintptr id = tabs->tabData(index).value<quintptr>();
    for (QDockWidget* dock : docks) {
        if (reinterpret_cast<quintptr>(dock) == id) return dock;
    }
    for (QDockWidget* dock : docks) {
        if (dock->windowTitle() == tabs->tabText(index)) return dock;
    }
    return nullptr;
}

}  // namespace

DockTabIcons::DockTabIcons(QMainWindow* window) : QObject(window), m_window(window)
{
    window->installEventFilter(this);
}

bool DockTabIcons::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
    case QEvent::LayoutRequest:
    case QEvent::WindowIconChange:
    case QEvent::WindowTitleChange:
        Schedule();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void DockTabIcons::Schedule()
{
    if (m_pending) return;
    m_pending = true;
    QTimer::singleShot(0, this, [this] { Refresh(); });
}

void DockTabIcons::Refresh()
{
    m_pending = false;
    const QList<QDockWidget*> docks = m_window->findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly);
    for (QDockWidget* dock : docks) {
        // A pane's own icon or title change reaches the filter too.
        if (!dock->property("afx_tab_icons").toBool()) {
            dock->setProperty("afx_tab_icons", true);
            dock->installEventFilter(this);
        }
    }
    for (QTabBar* tabs : m_window->findChildren<QTabBar*>(Qt::FindDirectChildrenOnly)) {
        for (int i = 0; i < tabs->count(); ++i) {
            const QDockWidget* dock = DockOfTab(tabs, i, docks);
            // Only an icon of the pane's own: a window without one shows its parent's.
            const QIcon icon = dock && dock->testAttribute(Qt::WA_SetWindowIcon) ? dock->windowIcon() : QIcon();
            if (tabs->tabIcon(i).cacheKey() != icon.cacheKey()) tabs->setTabIcon(i, icon);
        }
    }
}
