/*
 * Customises tool bars by mouse. A command id carried as text is dropped on a bar, and an Alt+drag
 * moves a button within or between bars or removes it. Each bar widget carries a property pointing
 * at its CMFCToolBar, and AfxToolBarOf finds it by walking up from any widget. A customizer
 * object, owned by the bar widget, filters events for the bar and for each of its direct child
 * widgets. AfxToolBarDropSlot turns a position into a button index for both kinds of drop.
 */
#include "classlib/framex/toolbar_customizing.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImage>
#include <QMainWindow>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolBar>

#include "classlib/frame/cframewnd.h"
#include "classlib/framex/cmfctoolbar.h"
#include "classlib/framex/toolbar_images.h"
#include "classlib/framex/toolbar_images_access.h"
#include "classlib/wnd/cwnd_internal.h"

namespace {

// The widget property that holds the CMFCToolBar pointer as a void*; the widget does not own it.
constexpr char kToolBarProperty[] = "afx_toolbar";

// The command a drag from the customisation dialog carries (0 for none).
UINT DraggedCommand(const QMimeData* data)
{
    if (!data || !data->hasFormat(kCommandMimeType)) return 0;
    // toUInt gives 0 for text that is not a number, so a bad payload reads as no command.
    return QString::fromUtf8(data->data(kCommandMimeType)).toUInt();
}

class ToolBarCustomizer : public QObject {
public:
    // Parented to the bar, so it dies with it. Children that already exist are filtered here, and
    // later ones through ChildAdded.
    ToolBarCustomizer(CMFCToolBar* owner, QToolBar* bar) : QObject(bar), m_owner(owner), m_bar(bar)
    {
        bar->setAcceptDrops(true);
        bar->installEventFilter(this);
        for (QWidget* child : bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) child->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only the bar and its child widgets get this filter, so anything else is one of the bar's
        // buttons.
        if (watched == m_bar) return BarEvent(event);
        return ButtonEvent(static_cast<QWidget*>(watched), event);
    }

private:
    bool BarEvent(QEvent* event)
    {
        switch (event->type()) {
        case QEvent::ChildAdded:
            if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child())) {
                child->installEventFilter(this);
            }
            return false;
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDropEvent*>(event);
            // The event is always consumed. Leaving it unaccepted is what refuses a drop that
            // carries no command or targets a locked bar.
            if (DraggedCommand(drag->mimeData()) != 0 && !m_owner->IsLocked()) drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const UINT id = DraggedCommand(drop->mimeData());
            // The lock is checked again at the drop, because it may have changed since the last
            // move.
            if (id == 0 || m_owner->IsLocked()) return true;
            // The position is in bar coordinates, as the slot search compares it with the buttons'
            // geometry.
            m_owner->InsertButton(id, AfxToolBarDropSlot(m_owner, drop->position().toPoint()));
            drop->acceptProposedAction();
            return true;
        }
        default:
            return false;
        }
    }

    // Alt+drag: the button goes where the mouse is released, or away when
    // that is not on a customisable bar.
    bool ButtonEvent(QWidget* button, QEvent* event)
    {
        switch (event->type()) {
        case QEvent::ToolTip:
            // An action shows its text as its tip when it has none of its own.
            return (m_owner->GetPaneStyle() & CBRS_TOOLTIPS) == 0;
        case QEvent::MouseButtonPress: {
            auto* press = static_cast<QMouseEvent*>(event);
            // Anything other than a left press with Alt, with quick customisation enabled and the
            // bar unlocked, is an ordinary click and passes through.
            if (press->button() != Qt::LeftButton || !(press->modifiers() & Qt::AltModifier) ||
                !CMFCToolBar::IsQuickCustomizationEnabled() || m_owner->IsLocked()) {
                return false;
            }
            // A child that is not one of the bar's buttons gives -1, and its press goes on as
            // normal.
            m_dragged = IndexOf(button);
            if (m_dragged < 0) return false;
            // The override cursor is pushed here and popped at the release, so each press that
            // starts a drag is paired with a release.
            QApplication::setOverrideCursor(Qt::DragMoveCursor);
            return true;
        }
        case QEvent::MouseMove:
        case QEvent::MouseButtonDblClick:
            // While dragging, moves and double clicks are swallowed so the button itself never
            // reacts.
            return m_dragged >= 0;
        case QEvent::MouseButtonRelease: {
            if (m_dragged < 0) return false;
            // The drag state is cleared before Drop runs, so the next press starts fresh.
            const int from = std::exchange(m_dragged, -1);
            QApplication::restoreOverrideCursor();
            Drop(from, static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            return true;
        }
        default:
            return false;
        }
    }

    int IndexOf(const QWidget* button) const
    {
        const QList<QAction*> actions = m_bar->actions();
        // Only actions within both the button count and the action list are treated as buttons.
        for (int i = 0; i < m_owner->GetCount() && i < actions.size(); ++i) {
            if (m_bar->widgetForAction(actions[i]) == button) return i;
        }
        return -1;
    }

    void Drop(int from, const QPoint& global)
    {
        CMFCToolBar* target = AfxToolBarOf(QApplication::widgetAt(global));
        auto* targetBar = target ? qobject_cast<QToolBar*>(WidgetOf(target)) : nullptr;
        // acceptDrops is set by the customizer, so a bar without it is not customisable. Releasing
        // there, off any bar, or on a locked bar removes the button.
        if (!target || target->IsLocked() || !targetBar || !targetBar->acceptDrops()) {
            m_owner->RemoveButton(from);
            return;
        }
        const int slot = AfxToolBarDropSlot(target, targetBar->mapFromGlobal(global));
        if (target == m_owner) {
            m_owner->MoveButton(from, slot);
            return;
        }
        // Another bar gets a copy of the command and its user image, and then the source button
        // goes.
        const int at = target->InsertButton(m_owner->GetItemID(from), slot);
        if (at >= 0) target->SetButtonUserImage(at, m_owner->GetButtonUserImage(from));
        m_owner->RemoveButton(from);
    }

    CMFCToolBar* m_owner;
    QToolBar* m_bar;
    int m_dragged = -1;
};

}  // namespace

void AfxRegisterToolBar(CMFCToolBar* toolBar, QToolBar* widget, bool customizable)
{
    widget->setProperty(kToolBarProperty, QVariant::fromValue(static_cast<void*>(toolBar)));
    if (customizable) new ToolBarCustomizer(toolBar, widget);
}

CMFCToolBar* AfxToolBarOf(const QWidget* widget)
{
    // The walk stops at the first window, so a widget never resolves to a bar outside its own
    // top-level window.
    for (; widget; widget = widget->parentWidget()) {
        const QVariant bar = widget->property(kToolBarProperty);
        if (bar.isValid()) return static_cast<CMFCToolBar*>(bar.value<void*>());
        if (widget->isWindow()) break;
    }
    return nullptr;
}

std::vector<CMFCToolBar*> AfxFrameToolBars(const QMainWindow* window)
{
    std::vector<CMFCToolBar*> bars;
    if (!window) return bars;
    for (QToolBar* widget : window->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
        // acceptDrops keeps only the bars registered as customisable.
        if (CMFCToolBar* bar = AfxToolBarOf(widget); bar && widget->acceptDrops()) bars.push_back(bar);
    }
    return bars;
}

QPixmap AfxUserImage(int index)
{
    const CMFCToolBarImages* images = CMFCToolBar::GetUserImages();
    if (!images || !images->IsValid() || index < 0 || index >= images->GetCount()) return {};
    const SIZE size = images->GetImageSize();
    // The strip holds the images side by side. With 16x15 images, index 3 is the 16-pixel column
    // starting at x=48.
    return QPixmap::fromImage(ToolBarImagesAccess::GetStrip(*images)->copy(index * size.cx, 0, size.cx, size.cy));
}

int AfxToolBarDropSlot(const CMFCToolBar* toolBar, const QPoint& pos)
{
    auto* bar = qobject_cast<QToolBar*>(WidgetOf(toolBar));
    if (!bar) return 0;
    const QList<QAction*> actions = bar->actions();
    const bool horizontal = bar->orientation() == Qt::Horizontal;
    for (int i = 0; i < toolBar->GetCount() && i < actions.size(); ++i) {
        const QWidget* button = bar->widgetForAction(actions[i]);
        if (!button || !button->isVisible()) continue;
        const QPoint centre = button->geometry().center();
        // The slot is the first visible button whose centre lies beyond pos. With centres at x=12
        // and x=35, a drop at x=20 gives slot 1. Past every centre, it is the end.
        if (horizontal ? pos.x() < centre.x() : pos.y() < centre.y()) return i;
    }
    return toolBar->GetCount();
}

bool AfxToolBarShowsTooltips(const CMFCToolBar& toolBar)
{
    return (toolBar.GetPaneStyle() & CBRS_TOOLTIPS) != 0;
}

void AfxSetToolBarTooltips(CMFCToolBar& toolBar, bool on)
{
    const DWORD style = toolBar.GetPaneStyle();
    // Only the tooltip bit changes; the rest of the pane style is kept.
    toolBar.SetPaneStyle(on ? style | CBRS_TOOLTIPS : style & ~CBRS_TOOLTIPS);
}

bool AfxToolBarShowsTextLabels(const CMFCToolBar& toolBar)
{
    const auto* bar = qobject_cast<const QToolBar*>(WidgetOf(toolBar));
    return bar && bar->toolButtonStyle() == Qt::ToolButtonTextUnderIcon;
}

void AfxSetToolBarTextLabels(CMFCToolBar& toolBar, bool on)
{
    if (auto* bar = qobject_cast<QToolBar*>(WidgetOf(toolBar))) {
        bar->setToolButtonStyle(on ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    }
}
