/*
 * Shows docking guides while a registered dock is dragged by its caption in smart docking mode.
 * There are four edge buttons near the sides of the dock region and a five-target diamond centred
 * over the pane or client area under the pointer. The event filter follows caption presses, moves
 * and the release. BeginDrag clears the dock's allowed areas so that Qt docks nothing by position.
 * Place hit-tests the guides and previews where the pane would land. EndDrag restores the areas
 * and hides the guides, and on the next event-loop turn Drop docks the pane at the chosen target.
 */
#include "classlib/framex/smart_docking.h"

#include <algorithm>

#include <QApplication>
#include <QCursor>
#include <QDockWidget>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <vector>

#include "classlib/framex/auto_hide.h"
#include "classlib/framex/visual_manager.h"

using Target = SmartDockingGuides::Target;

namespace {

constexpr int kButton = 32;  // one target
// The space between the diamond's buttons, which makes each grid step 34 pixels.
constexpr int kGap = 2;
// How far each edge guide sits inside the dock region's side.
constexpr int kEdgeInset = 8;

enum class Arrow { Left, Right, Up, Down, Tab };

// A window of guides: target buttons, each with its arrow, drawn above the
// dragged pane. It takes no mouse events; the drag keeps the mouse.
class GuideWindow : public QWidget {
public:
    // rect is in the guide window's own coordinates. A disabled button is neither drawn nor hit.
    struct Button {
        Target target;
        QRect rect;
        Arrow arrow;
        bool enabled = true;
    };

    // A parentless tool-tip window that floats above the frame, takes no focus and is owned by
    // SmartDockingGuides.
    GuideWindow(std::vector<Button> buttons, QSize size, bool diamond)
        : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                               Qt::WindowDoesNotAcceptFocus),
          m_buttons(std::move(buttons)),
          m_diamond(diamond)
    {
        setObjectName(diamond ? QStringLiteral("afx_dock_diamond") : QStringLiteral("afx_dock_edge"));
        setAttribute(Qt::WA_ShowWithoutActivating);
        // Mouse events go through the guide, so the press and moves stay with the drag and targets
        // are found only from geometry in HitTest.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        resize(size);
        // Shaped, so that it needs no translucent window.
        setMask(diamond ? QRegion(Outline()) : QRegion(rect()));
    }

    // Returns the first enabled button that contains the point. A hidden guide always gives None,
    // so guides that were not shown never catch the drop.
    Target HitTest(const QPoint& globalPos) const
    {
        if (!isVisible()) return Target::None;
        const QPoint local = mapFromGlobal(globalPos);
        for (const Button& button : m_buttons) {
            if (button.enabled && button.rect.contains(local)) return button.target;
        }
        return Target::None;
    }

    // Uses the first button with this target and reports its enabled state; false when the guide
    // has no such target.
    bool Has(Target target) const
    {
        for (const Button& button : m_buttons) {
            if (button.target == target) return button.enabled;
        }
        return false;
    }

    // The centre in global coordinates, or a null point when the guide lacks the target.
    QPoint CentreOf(Target target) const
    {
        for (const Button& button : m_buttons) {
            if (button.target == target) return mapToGlobal(button.rect.center());
        }
        return {};
    }

    // Repaints only when the state actually changes.
    void SetEnabled(Target target, bool enabled)
    {
        for (Button& button : m_buttons) {
            if (button.target == target && button.enabled != enabled) {
                button.enabled = enabled;
                update();
            }
        }
    }

    void SetHot(Target target)
    {
        if (m_hot == target) return;
        m_hot = target;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QPalette& pal = palette();
        if (m_diamond) {
            p.setPen(QPen(pal.color(QPalette::Shadow), 1));
            p.setBrush(pal.color(QPalette::Window));
            p.drawPolygon(Outline());
        } else {
            p.fillRect(rect(), pal.color(QPalette::Window));
        }
        for (const Button& button : m_buttons) {
            if (!button.enabled) continue;
            const bool hot = button.target == m_hot;
            // The 1.5-pixel inset keeps the one-pixel outline inside the button's rect.
            const QRectF r = QRectF(button.rect).adjusted(1.5, 1.5, -1.5, -1.5);
            p.setPen(QPen(pal.color(QPalette::Dark), 1));
            p.setBrush(hot ? pal.color(QPalette::Highlight) : pal.color(QPalette::Base));
            p.drawRoundedRect(r, 3, 3);
            // The hot button is drawn inverted, with a highlight fill and an arrow in the
            // highlighted-text colour.
            DrawArrow(p, button, hot ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Highlight));
        }
    }

private:
    // The diamond behind the five targets.
    QPolygon Outline() const
    {
        // An octagon whose flat edges are one button wide and centred on each side. For the
        // 100-pixel diamond, w is 99 and c is 16, so the top edge runs from x 33 to 65.
        const int w = width() - 1;
        const int h = height() - 1;
        const int c = kButton / 2;
        return QPolygon({QPoint(w / 2 - c, 0), QPoint(w / 2 + c, 0), QPoint(w, h / 2 - c), QPoint(w, h / 2 + c),
                         QPoint(w / 2 + c, h), QPoint(w / 2 - c, h), QPoint(0, h / 2 + c), QPoint(0, h / 2 - c)});
    }

    static void DrawArrow(QPainter& p, const Button& button, const QColor& color)
    {
        // The arrow fits in the middle 16 by 16 of a 32-pixel button. Each triangle points toward
        // the side its target docks to.
        const QRectF r = QRectF(button.rect).adjusted(8, 8, -8, -8);
        const QPointF c = r.center();
        QPainterPath path;
        switch (button.arrow) {
        case Arrow::Left:
            path.moveTo(r.left(), c.y());
            path.lineTo(c.x(), r.top());
            path.lineTo(c.x(), r.bottom());
            break;
        case Arrow::Right:
            path.moveTo(r.right(), c.y());
            path.lineTo(c.x(), r.top());
            path.lineTo(c.x(), r.bottom());
            break;
        case Arrow::Up:
            path.moveTo(c.x(), r.top());
            path.lineTo(r.left(), c.y());
            path.lineTo(r.right(), c.y());
            break;
        case Arrow::Down:
            path.moveTo(c.x(), r.bottom());
            path.lineTo(r.left(), c.y());
            path.lineTo(r.right(), c.y());
            break;
        case Arrow::Tab:  // a window with a tab
            p.setPen(QPen(color, 1.5));
            p.setBrush(Qt::NoBrush);
            // The window outline starts 3 pixels down, under a filled 4-pixel tab across its left
            // half.
            p.drawRect(r.adjusted(0, 3, 0, 0));
            p.fillRect(QRectF(r.left(), r.top(), r.width() / 2, 4), color);
            return;
        }
        path.closeSubpath();
        p.fillPath(path, color);
    }

    std::vector<Button> m_buttons;
    bool m_diamond;
    Target m_hot = Target::None;
};

// Every pointer passed here is created as a GuideWindow in the constructor, so the cast holds.
GuideWindow* Guide(const std::unique_ptr<QWidget>& widget)
{
    return static_cast<GuideWindow*>(widget.get());
}

// The drop preview: a translucent rectangle over the frame where the pane lands.
class PreviewWidget : public QWidget {
public:
    // As a child of the main window, its geometry uses the window coordinates that LandingRect
    // returns.
    explicit PreviewWidget(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("afx_dock_preview"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QColor fill = palette().color(QPalette::Highlight);
        // An alpha of 80 out of 255 lets the frame show through the fill.
        fill.setAlpha(80);
        p.fillRect(rect(), fill);
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.drawRect(rect().adjusted(1, 1, -1, -1));
    }
};

// Only edge targets map to a dock area. Site targets give NoDockWidgetArea, which callers use to
// tell the two kinds apart.
Qt::DockWidgetArea AreaOf(Target target)
{
    switch (target) {
    case Target::EdgeLeft: return Qt::LeftDockWidgetArea;
    case Target::EdgeRight: return Qt::RightDockWidgetArea;
    case Target::EdgeTop: return Qt::TopDockWidgetArea;
    case Target::EdgeBottom: return Qt::BottomDockWidgetArea;
    default: return Qt::NoDockWidgetArea;
    }
}

bool SmartMode()
{
    return CDockingManager::GetDockingMode() == DT_SMART;
}

// The order left, right, top, bottom matches the arrows in the constructor and the places in
// BeginDrag.
constexpr Target kEdges[] = {Target::EdgeLeft, Target::EdgeRight, Target::EdgeTop, Target::EdgeBottom};

}  // namespace

SmartDockingGuides::SmartDockingGuides(QMainWindow* window)
    : QObject(window), m_window(window), m_preview(new PreviewWidget(window))
{
    const Arrow arrows[] = {Arrow::Left, Arrow::Right, Arrow::Up, Arrow::Down};
    for (int i = 0; i < 4; ++i) {
        m_edges[i] = std::make_unique<GuideWindow>(
            std::vector<GuideWindow::Button>{{kEdges[i], QRect(0, 0, kButton, kButton), arrows[i]}},
            QSize(kButton, kButton), false);
    }
    // Step is 34 and side is 100: a 3 by 3 grid of buttons with the tab target in the centre and
    // the four arrows on its sides.
    const int step = kButton + kGap;
    const int side = 3 * kButton + 2 * kGap;
    m_diamond = std::make_unique<GuideWindow>(
        std::vector<GuideWindow::Button>{
            {Target::SiteLeft, QRect(0, step, kButton, kButton), Arrow::Left},
            {Target::SiteRight, QRect(2 * step, step, kButton, kButton), Arrow::Right},
            {Target::SiteTop, QRect(step, 0, kButton, kButton), Arrow::Up},
            {Target::SiteBottom, QRect(step, 2 * step, kButton, kButton), Arrow::Down},
            {Target::SiteTab, QRect(step, step, kButton, kButton), Arrow::Tab},
        },
        QSize(side, side), true);
}

SmartDockingGuides::~SmartDockingGuides() = default;

// A dock added twice is ignored. A destroyed dock is taken out of the list, so no pointer to it is
// left behind.
void SmartDockingGuides::AddDock(QDockWidget* dock)
{
    if (std::find(m_docks.begin(), m_docks.end(), dock) != m_docks.end()) return;
    m_docks.push_back(dock);
    connect(dock, &QObject::destroyed, this,
            [this, dock] { m_docks.erase(std::remove(m_docks.begin(), m_docks.end(), dock), m_docks.end()); });
    dock->installEventFilter(this);
    // When a caption drag tears the pane out of its place, the drag starts here, and the floating
    // dock's Move events then drive it.
    connect(dock, &QDockWidget::topLevelChanged, this, [this, dock](bool floating) {
        // Dragged out of its place: the drag goes on as the floating dock's moves.
        if (floating && m_pressOnCaption && (QGuiApplication::mouseButtons() & Qt::LeftButton) && SmartMode()) {
            BeginDrag(dock);
        }
    });
}

bool SmartDockingGuides::eventFilter(QObject* watched, QEvent* event)
{
    auto* dock = qobject_cast<QDockWidget*>(watched);
    if (!dock) return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        // Caption presses reach the dock (the caption passes them on).
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Only a left press inside the title-bar widget counts. A dock without a title-bar widget
        // never starts a drag.
        QWidget* caption = dock->titleBarWidget();
        m_pressOnCaption = mouse->button() == Qt::LeftButton && caption &&
                           caption->geometry().contains(mouse->position().toPoint());
        break;
    }
    // BeginDrag also runs for a dock that was already floating when its caption was pressed and
    // moved with the left button held.
    case QEvent::Move:
        if (m_dragged == dock) {
            MoveDrag(QCursor::pos());
        } else if (!m_dragged && m_pressOnCaption && dock->isFloating() &&
                   (QGuiApplication::mouseButtons() & Qt::LeftButton) && SmartMode()) {
            BeginDrag(dock);
            MoveDrag(QCursor::pos());
        }
        break;
    case QEvent::MouseButtonRelease:
        m_pressOnCaption = false;
        // The release at its global position decides the drop; m_pressOnCaption is cleared in
        // every case.
        if (m_dragged == dock) EndDrag(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        break;
    default:
        break;
    }
    // The base result is returned, so the dock still receives every event.
    return QObject::eventFilter(watched, event);
}

void SmartDockingGuides::BeginDrag(QDockWidget* dock)
{
    // Only one drag runs at a time; a second dock cannot take over.
    if (m_dragged) return;
    m_dragged = dock;
    // Saved as an int and restored in EndDrag, also when the pane is dropped off the targets.
    m_savedAreas = static_cast<int>(dock->allowedAreas());
    // Qt docks no pane by its position now: only the targets do.
    dock->setAllowedAreas(Qt::NoDockWidgetArea);
    const QRect region = AfxDockRegion(m_window);
    const QPoint centre = region.center();
    // Window coordinates, in kEdges order. For a region of (0, 0, 800, 600) the centre is (399,
    // 299), the left guide sits at (8, 283) and the right guide at (759, 283).
    const QPoint places[] = {
        {region.left() + kEdgeInset, centre.y() - kButton / 2},
        {region.right() - kEdgeInset - kButton, centre.y() - kButton / 2},
        {centre.x() - kButton / 2, region.top() + kEdgeInset},
        {centre.x() - kButton / 2, region.bottom() - kEdgeInset - kButton},
    };
    for (int i = 0; i < 4; ++i) {
        m_edges[i]->move(m_window->mapToGlobal(places[i]));
        // An edge guide appears only when the saved areas allow that side.
        m_edges[i]->setVisible(Allowed(kEdges[i]));
        if (m_edges[i]->isVisible()) m_edges[i]->raise();
    }
}

bool SmartDockingGuides::Allowed(Target target) const
{
    const auto areas = Qt::DockWidgetAreas(m_savedAreas);
    if (const Qt::DockWidgetArea area = AreaOf(target); area != Qt::NoDockWidgetArea) return areas.testFlag(area);
    if (target == Target::None) return false;
    if (m_overClient) {
        // Beside the client area: a new column or row at that side of it.
        switch (target) {
        case Target::SiteLeft: return areas.testFlag(Qt::LeftDockWidgetArea);
        case Target::SiteRight: return areas.testFlag(Qt::RightDockWidgetArea);
        case Target::SiteTop: return areas.testFlag(Qt::TopDockWidgetArea);
        case Target::SiteBottom: return areas.testFlag(Qt::BottomDockWidgetArea);
        default: return false;  // documents are not tabbed with panes
        }
    }
    if (!m_site) return false;
    // Over a pane, targets are offered only when the saved areas allow the pane's own area.
    if (!areas.testFlag(m_window->dockWidgetArea(m_site))) return false;
    // Qt cannot split a pane that is one of a group of tabs: only tabbing is offered there.
    return target == Target::SiteTab || m_window->tabifiedDockWidgets(m_site).isEmpty();
}

void SmartDockingGuides::MoveDrag(const QPoint& globalPos)
{
    if (!m_dragged) return;
    Place(globalPos);
}

void SmartDockingGuides::Place(const QPoint& globalPos)
{
    // The site under the mouse: a docked pane, or the client area.
    const QPoint at = m_window->mapFromGlobal(globalPos);
    QDockWidget* site = nullptr;
    // When docks overlap, the last matching child in search order wins.
    for (QDockWidget* dock : m_window->findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly)) {
        // The dragged pane, floating panes and panes hidden or fully covered are never sites.
        if (dock == m_dragged || dock->isFloating() || !dock->isVisible() || dock->visibleRegion().isEmpty()) continue;
        if (m_window->dockWidgetArea(dock) == Qt::NoDockWidgetArea) continue;
        if (dock->geometry().contains(at)) site = dock;
    }
    // Over the diamond the site stays the one it was shown for.
    GuideWindow* diamond = Guide(m_diamond);
    // While the pointer is on the diamond, m_site, m_overClient and the diamond's position stay as
    // they are, so its buttons can be reached.
    const bool onDiamond = diamond->isVisible() && diamond->geometry().contains(globalPos);
    if (!onDiamond) {
        QWidget* central = m_window->centralWidget();
        m_site = site;
        // The client area counts only where no docked pane was found.
        m_overClient = !site && central && central->geometry().contains(at);
        if (m_site || m_overClient) {
            const QRect over = m_site ? m_site->geometry() : central->geometry();
            diamond->move(m_window->mapToGlobal(over.center()) - QPoint(diamond->width() / 2, diamond->height() / 2));
            for (Target t : {Target::SiteLeft, Target::SiteRight, Target::SiteTop, Target::SiteBottom, Target::SiteTab}) {
                // Targets that are not allowed are disabled, so they are neither drawn nor hit.
                diamond->SetEnabled(t, Allowed(t));
            }
            diamond->show();
            diamond->raise();
        } else {
            diamond->hide();
        }
    }

    // The diamond is tried first, then the edge guides in kEdges order; the first hit wins.
    Target target = diamond->HitTest(globalPos);
    for (const auto& edge : m_edges) {
        if (target == Target::None) target = Guide(edge)->HitTest(globalPos);
    }
    m_target = target;
    diamond->SetHot(target);
    // The same target is hot on every guide, and a guide without it shows no hot button.
    for (const auto& edge : m_edges) Guide(edge)->SetHot(target);
    if (target == Target::None) {
        m_preview->hide();
    } else {
        m_preview->setGeometry(LandingRect(target));
        m_preview->show();
        m_preview->raise();
    }
}

// An edge target is taken from the edge guide that holds it enabled. Anything else is looked up in
// the diamond, which gives a null point for targets it lacks.
QPoint SmartDockingGuides::TargetCentre(Target target) const
{
    if (AreaOf(target) != Qt::NoDockWidgetArea) {
        for (const auto& edge : m_edges) {
            if (Guide(edge)->Has(target)) return Guide(edge)->CentreOf(target);
        }
    }
    return Guide(m_diamond)->CentreOf(target);
}

QRect SmartDockingGuides::LandingRect(Target target) const
{
    // With no central widget, the whole window stands in for the client area.
    const QRect central = m_window->centralWidget() ? m_window->centralWidget()->geometry() : m_window->rect();
    const QSize size = m_dragged ? m_dragged->size() : QSize(200, 200);
    // Limited to between 50 and a third of the client size, and the upper limit is never below 50.
    // A pane 400 wide over a 900-wide client gives 300; a 120-wide client gives 50.
    const int across = std::clamp(size.width(), 50, std::max(50, central.width() / 3));
    const int down = std::clamp(size.height(), 50, std::max(50, central.height() / 3));
    if (AreaOf(target) != Qt::NoDockWidgetArea || m_overClient) {
        // A new column or row of that side's dock area: Qt adds it after the
        // area's others, which is next to the client area on the left and at
        // the top, and at the frame's edge on the right and at the bottom.
        const QRect region = AfxDockRegion(m_window);
        switch (target) {
        case Target::EdgeLeft:
        case Target::SiteLeft: return {central.left(), central.top(), across, central.height()};
        case Target::EdgeRight:
        // The right column lines up with the region's right edge: for a region ending at x 799 and
        // an across of 300, it starts at 500.
        case Target::SiteRight: return {region.right() + 1 - across, central.top(), across, central.height()};
        case Target::EdgeTop:
        case Target::SiteTop: return {region.left(), central.top(), region.width(), down};
        default: return {region.left(), region.bottom() + 1 - down, region.width(), down};
        }
    }
    // Over a pane, the preview is half of it; an odd size gives the extra pixel to the right or
    // bottom half, so a width of 201 splits into 100 and 101.
    const QRect g = m_site ? m_site->geometry() : QRect();
    switch (target) {
    case Target::SiteLeft: return {g.left(), g.top(), g.width() / 2, g.height()};
    case Target::SiteRight: return {g.left() + g.width() / 2, g.top(), g.width() - g.width() / 2, g.height()};
    case Target::SiteTop: return {g.left(), g.top(), g.width(), g.height() / 2};
    case Target::SiteBottom: return {g.left(), g.top() + g.height() / 2, g.width(), g.height() - g.height() / 2};
    // Tabbing covers the whole pane.
    default: return g;
    }
}

void SmartDockingGuides::EndDrag(const QPoint& globalPos)
{
    if (!m_dragged) return;
    // A final Place at the release position makes m_target match where the button was let go.
    Place(globalPos);
    const Target target = m_target;
    // QPointer lets the queued drop find out whether either pane was deleted in the meantime.
    QPointer<QDockWidget> dock = m_dragged;
    QPointer<QDockWidget> site = m_site;
    const bool overClient = m_overClient;
    // Computed before m_dragged is cleared, because LandingRect takes its size from the dragged
    // pane.
    const QRect landing = target == Target::None ? QRect() : LandingRect(target);
    dock->setAllowedAreas(Qt::DockWidgetAreas(m_savedAreas));
    m_dragged = nullptr;
    m_target = Target::None;
    m_pressOnCaption = false;
    m_preview->hide();
    m_diamond->hide();
    for (const auto& edge : m_edges) edge->hide();
    if (target == Target::None) return;  // dropped off the targets: it floats
    // After Qt has finished its own drop, which left the pane floating.
    QTimer::singleShot(0, this, [this, dock, site, target, overClient, landing] {
        if (!dock) return;
        Target t = target;
        // Client-side targets become edge targets, so Drop adds the pane as a new column or row of
        // that area.
        if (overClient) {
            // The client area's sides are the frame's sides next to it.
            switch (target) {
            case Target::SiteLeft: t = Target::EdgeLeft; break;
            case Target::SiteRight: t = Target::EdgeRight; break;
            case Target::SiteTop: t = Target::EdgeTop; break;
            case Target::SiteBottom: t = Target::EdgeBottom; break;
            default: break;
            }
        }
        // A site that has gone away leaves site null, and the pane is then only put back into its
        // old place.
        Drop(dock, t, site, landing);
    });
}

void SmartDockingGuides::Drop(QDockWidget* dock, Target target, QDockWidget* site, const QRect& landing)
{
    // Back into the layout first (its old place), then moved to the target.
    dock->setFloating(false);
    if (const Qt::DockWidgetArea area = AreaOf(target); area != Qt::NoDockWidgetArea) {
        // In the left and right areas the panes sit side by side, so their sizes are widths; at
        // the top and bottom they are heights.
        const bool sideways = area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea;
        const Qt::Orientation across = sideways ? Qt::Horizontal : Qt::Vertical;
        // The area's panes keep their sizes; the new one is as large as the preview showed it.
        QList<QDockWidget*> docks;
        QList<int> sizes;
        for (QDockWidget* other : m_window->findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly)) {
            // Collects the area's shown panes other than the dropped one, with their current
            // sizes.
            if (other == dock || other->isHidden() || m_window->dockWidgetArea(other) != area) continue;
            docks << other;
            sizes << (sideways ? other->width() : other->height());
        }
        m_window->addDockWidget(area, dock, across);
        docks << dock;
        sizes << (sideways ? landing.width() : landing.height());
        // Passing every pane of the area keeps the others at their sizes, and the new one gets the
        // preview's size.
        m_window->resizeDocks(docks, sizes, across);
    } else if (site) {
        // The site's size is read before the split divides it.
        const QSize half = site->size();
        switch (target) {
        case Target::SiteTab: m_window->tabifyDockWidget(site, dock); break;
        case Target::SiteRight: m_window->splitDockWidget(site, dock, Qt::Horizontal); break;
        case Target::SiteBottom: m_window->splitDockWidget(site, dock, Qt::Vertical); break;
        case Target::SiteLeft:  // after the site, then the site after it
            m_window->splitDockWidget(site, dock, Qt::Horizontal);
            // The second split moves the site after the pane, which leaves the pane on the site's
            // left.
            m_window->splitDockWidget(dock, site, Qt::Horizontal);
            break;
        case Target::SiteTop:
            m_window->splitDockWidget(site, dock, Qt::Vertical);
            m_window->splitDockWidget(dock, site, Qt::Vertical);
            break;
        default: break;
        }
        if (target != Target::SiteTab) {
            // The site's place, shared as the preview showed it.
            const bool sideways = target == Target::SiteLeft || target == Target::SiteRight;
            const int whole = sideways ? half.width() : half.height();
            const int part = sideways ? landing.width() : landing.height();
            // For a site 300 wide and a landing 150 wide, the pane and the site each get 150.
            m_window->resizeDocks({dock, site}, {part, whole - part}, sideways ? Qt::Horizontal : Qt::Vertical);
        }
    }
    dock->show();
    // raise also brings a tabbed pane to the front of its tab group.
    dock->raise();
}
