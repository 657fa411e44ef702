/*
 * Turns context-menu requests into WM_CONTEXTMENU and places the pop-ups. The application-wide
 * filter replays Shift+F10 as a keyboard request, AfxSendContextMenu encodes keyboard requests as
 * the point (-1, -1), and ContextMenuPoint turns that point back into a position near the focus.
 */
#include "classlib/wnd/context_menu.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPointer>

#include "classlib/wnd/window_messages.h"
#include "classlib/wnd/cwnd.h"

namespace {

// Turns Shift+F10 into a keyboard context-menu request to the widget the key goes to.
class ContextMenuKeyWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only Shift+F10 with no other modifier is taken; returning true swallows the key, so the
        // widget never sees it as a key press.
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::ShiftModifier) return false;
        auto* widget = static_cast<QWidget*>(watched);
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(0, 0), widget->mapToGlobal(QPoint(0, 0)));
        QApplication::sendEvent(widget, &request);
        return true;
    }
};

}  // namespace

void WatchContextMenuKeys()
{
    // The QPointer empties itself if the filter is deleted, so a later call installs a new one;
    // without a QApplication nothing is installed.
    static QPointer<ContextMenuKeyWatch> watch;
    if (watch || !qApp) return;
    watch = new ContextMenuKeyWatch(qApp);
    qApp->installEventFilter(watch);
}

void AfxSendContextMenu(CWnd& target, CWnd& source, const QContextMenuEvent& event)
{
    const bool keyboard = event.reason() == QContextMenuEvent::Keyboard;
    const LPARAM point = keyboard ? MakePointParam(-1, -1) : MakePointParam(event.globalPos().x(), event.globalPos().y());
    target.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(&source), point);
}

QPoint ContextMenuPoint(int x, int y, const QWidget* owner)
{
    if (x != -1 || y != -1 || !owner) return QPoint(x, y);
    const QWidget* focus = owner->window()->focusWidget();
    if (!focus || (focus != owner && !owner->isAncestorOf(focus))) focus = owner;
    if (const auto* view = qobject_cast<const QAbstractItemView*>(focus)) {
        const QRect item = view->visualRect(view->currentIndex());
        if (item.isValid() && view->viewport()->rect().intersects(item)) {
            // The menu opens just below the current item's bottom edge; an item scrolled out of
            // the viewport falls back to the focus widget's top left.
            return view->viewport()->mapToGlobal(QPoint(item.left(), item.bottom() + 1));
        }
    }
    return focus->mapToGlobal(QPoint(0, 0));
}
