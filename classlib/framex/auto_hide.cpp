/*
 * Manages auto-hidden dock panes of a QMainWindow. Collapsing a dock moves its client widget into
 * an AutoHidePanel floating over the window and adds an AutoHideTab to a QToolBar for that side;
 * the dock itself stays hidden in the layout, so Expand can hand the widget back in place. Panels
 * slide out on a tab click, after a hover delay, or on a pane's show request, and slide back when
 * focus moves elsewhere in the frame, on a click elsewhere, or when m_watchTimer finds the cursor
 * gone. Each Entry, found by its dock, records side, slid-out size and a group number, so docks
 * collapsed together are pinned together. Save and Restore keep the entries in QSettings as
 * comma-separated strings.
 */
#include "classlib/framex/auto_hide.h"

#include <algorithm>
#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QCursor>
#include <QFrame>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QSettings>
#include <QStatusBar>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QToolBar>

#include "classlib/panes/cdockablepane.h"
#include "classlib/panes/pane_caption.h"
#include "classlib/panes/pane_widgets.h"

namespace {

// Milliseconds: the length of a slide, the hover delay before a tab slides its pane out, and the
// polling period of the hover watch.
constexpr int kSlideMs = 150;
constexpr int kHoverMs = 400;
constexpr int kWatchMs = 250;
// Grip thickness in pixels, and the smallest size a panel slides out to.
constexpr int kGrip = 4;
constexpr int kMinPanel = 100;
constexpr char kAutoHideBarProperty[] = "afx_auto_hide_bar";

// Index into m_bars and the saved side field; any area other than left, right or top,
// NoDockWidgetArea included, maps to bottom (3).
int SideIndex(Qt::DockWidgetArea side)
{
    switch (side) {
    case Qt::LeftDockWidgetArea: return 0;
    case Qt::RightDockWidgetArea: return 1;
    case Qt::TopDockWidgetArea: return 2;
    default: return 3;
    }
}

// Returns 0 for any other area, so such a pane matches none of the sides in m_sides.
DWORD AlignmentOf(Qt::DockWidgetArea side)
{
    switch (side) {
    case Qt::LeftDockWidgetArea: return CBRS_ALIGN_LEFT;
    case Qt::RightDockWidgetArea: return CBRS_ALIGN_RIGHT;
    case Qt::TopDockWidgetArea: return CBRS_ALIGN_TOP;
    case Qt::BottomDockWidgetArea: return CBRS_ALIGN_BOTTOM;
    default: return 0;
    }
}

Qt::ToolBarArea ToolBarAreaOf(Qt::DockWidgetArea side)
{
    switch (side) {
    case Qt::LeftDockWidgetArea: return Qt::LeftToolBarArea;
    case Qt::RightDockWidgetArea: return Qt::RightToolBarArea;
    case Qt::TopDockWidgetArea: return Qt::TopToolBarArea;
    default: return Qt::BottomToolBarArea;
    }
}

bool Vertical(Qt::DockWidgetArea side)
{
    return side == Qt::LeftDockWidgetArea || side == Qt::RightDockWidgetArea;
}

// A pane's tab on a side bar: the pane's icon and title, drawn as a tab of
// the style facing the frame's edge.
class AutoHideTab : public QAbstractButton {
public:
    AutoHideTab(QDockWidget* dock, Qt::DockWidgetArea side, QWidget* parent)
        : QAbstractButton(parent), m_dock(dock), m_side(side)
    {
        setAttribute(Qt::WA_Hover);
        setFocusPolicy(Qt::NoFocus);
        setObjectName(QStringLiteral("afx_auto_hide_tab"));
        setText(dock->windowTitle());
        setIcon(dock->windowIcon());
        setToolTip(dock->windowTitle());
    }

    QSize sizeHint() const override
    {
        // Text width, plus 20 for a 16-pixel icon and its gap, plus 16 of padding; for example, a
        // 60-pixel title with an icon gives a length of 96. The thickness is the font height (at
        // least 16) plus 12, and on the left and right bars the two are swapped.
        const int length = fontMetrics().horizontalAdvance(text()) + (icon().isNull() ? 0 : 20) + 16;
        const int thickness = std::max(fontMetrics().height(), 16) + 12;
        return Vertical(m_side) ? QSize(thickness, length) : QSize(length, thickness);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionTab option;
        option.initFrom(this);
        switch (m_side) {
        case Qt::LeftDockWidgetArea: option.shape = QTabBar::RoundedWest; break;
        case Qt::RightDockWidgetArea: option.shape = QTabBar::RoundedEast; break;
        case Qt::TopDockWidgetArea: option.shape = QTabBar::RoundedNorth; break;
        default: option.shape = QTabBar::RoundedSouth; break;
        }
        option.position = QStyleOptionTab::OnlyOneTab;
        if (isDown()) option.state |= QStyle::State_Selected;
        painter.drawControl(QStyle::CE_TabBarTabShape, option);
        // The label along the tab, read from the top on the left and right bars.
        QRect label = rect();
        if (Vertical(m_side)) {
            // Turning 90 degrees about the top-right corner makes x run down the tab, so the label
            // rectangle swaps width and height.
            painter.translate(width(), 0);
            painter.rotate(90);
            label = QRect(0, 0, height(), width());
        }
        // 8 pixels of padding before the icon; a 16-pixel icon at centre minus 7 sits roughly
        // centred.
        label.adjust(8, 0, -4, 0);
        if (!icon().isNull()) {
            painter.drawPixmap(label.left(), label.center().y() - 7, icon().pixmap(16, 16));
            label.setLeft(label.left() + 20);
        }
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(label, Qt::AlignVCenter | Qt::AlignLeft, text());
    }

private:
    QDockWidget* m_dock;
    Qt::DockWidgetArea m_side;
};

// The slid-out pane: the pane's caption and client area, with a grip on the
// side facing the client area for resizing.
class AutoHidePanel : public QFrame {
public:
    AutoHidePanel(PaneDockWidget* dock, Qt::DockWidgetArea side, QWidget* client, QWidget* parent)
        : QFrame(parent), m_client(client)
    {
        setObjectName(QStringLiteral("afx_auto_hide_panel"));
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setAutoFillBackground(true);
        auto* body = new QWidget(this);
        auto* bodyLayout = new QVBoxLayout(body);
        bodyLayout->setContentsMargins(0, 0, 0, 0);
        bodyLayout->setSpacing(0);
        m_caption = new PaneCaption(dock->Pane(), dock, body);
        bodyLayout->addWidget(m_caption);
        // The client widget is reparented into the panel, leaving the dock's widget slot empty;
        // TakeClient reverses this.
        client->setParent(body);
        bodyLayout->addWidget(client, 1);
        client->show();
        m_grip = new QWidget(this);
        m_grip->setObjectName(QStringLiteral("afx_auto_hide_grip"));
        m_grip->setCursor(Vertical(side) ? Qt::SizeHorCursor : Qt::SizeVerCursor);
        m_grip->setFixedSize(Vertical(side) ? QSize(kGrip, QWIDGETSIZE_MAX) : QSize(QWIDGETSIZE_MAX, kGrip));
        QBoxLayout* layout = new QBoxLayout(Vertical(side) ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
        layout->setContentsMargins(1, 1, 1, 1);
        layout->setSpacing(0);
        // The grip goes on the edge facing the client area: first for right and bottom panels,
        // last for left and top panels.
        const bool gripFirst = side == Qt::RightDockWidgetArea || side == Qt::BottomDockWidgetArea;
        if (gripFirst) layout->addWidget(m_grip);
        layout->addWidget(body, 1);
        if (!gripFirst) layout->addWidget(m_grip);
        // The panel starts hidden; SlideOut shows it and animates it.
        hide();
    }

    // Gives the client area back (to its dock).
    QWidget* TakeClient()
    {
        QWidget* client = m_client;
        m_client = nullptr;
        client->hide();
        // Hidden and unparented so that the dock's setWidget can adopt it, and deleting the panel
        // afterwards leaves the client alive.
        client->setParent(nullptr);
        return client;
    }

    PaneCaption* Caption() const { return m_caption; }
    QWidget* Grip() const { return m_grip; }

private:
    QWidget* m_client;
    PaneCaption* m_caption;
    QWidget* m_grip;
};

bool Inside(const QWidget* outer, const QWidget* widget)
{
    // True when widget is outer or one of its descendants; a null on either side gives false.
    return outer && widget && (outer == widget || outer->isAncestorOf(widget));
}

}  // namespace

AutoHideManager::AutoHideManager(QMainWindow* window) : QObject(window), m_window(window)
{
    m_hoverTimer.setSingleShot(true);
    m_hoverTimer.setInterval(kHoverMs);
    // Slides out the hovered tab's pane, without focus, unless it is already out; Leave clears
    // m_hovered and stops the timer, so a tab left before the delay does nothing.
    connect(&m_hoverTimer, &QTimer::timeout, this, [this] {
        if (m_hovered && m_hovered != m_out) SlideOut(m_hovered, false);
    });
    m_watchTimer.setInterval(kWatchMs);
    connect(&m_watchTimer, &QTimer::timeout, this, &AutoHideManager::WatchHover);
    // Focus changes anywhere in the application let a slid-out pane go back when focus moves
    // elsewhere in the frame.
    connect(qApp, &QApplication::focusChanged, this, &AutoHideManager::OnFocusChanged);
    // The window's resizes reach eventFilter so a slid-out panel can be refitted.
    window->installEventFilter(this);
}

AutoHideManager::~AutoHideManager()
{
    // The application-wide filter is installed only while a panel is out: SlideOut adds it and
    // SlideIn removes it.
    if (m_out) qApp->removeEventFilter(this);
}

void AutoHideManager::SetSides(DWORD alignment)
{
    // Only the CBRS_ALIGN_ANY bits are kept, and each pane's allowed state is worked out again.
    m_sides = alignment & CBRS_ALIGN_ANY;
    for (PaneDockWidget* dock : m_docks) UpdateAllowed(dock);
}

void AutoHideManager::AddPane(CDockablePane* pane)
{
    auto* dock = DockWidgetOf(pane);
    // Panes without a dock widget, and panes already taken up, are ignored.
    if (!dock || std::find(m_docks.begin(), m_docks.end(), dock) != m_docks.end()) return;
    m_docks.push_back(dock);
    connect(dock, &PaneDockWidget::autoHideRequested, this, [this, dock](bool autoHide) {
        autoHide ? AutoHide(dock) : Pin(dock);
    });
    // Showing an auto-hidden pane also slides its panel out with focus.
    connect(dock, &PaneDockWidget::autoHideShowRequested, this, [this, dock](bool show) {
        ShowTab(dock, show);
        if (show) SlideOut(dock, true);
    });
    connect(dock, &QDockWidget::dockLocationChanged, this, [this, dock] { UpdateAllowed(dock); });
    connect(dock, &QDockWidget::topLevelChanged, this, [this, dock] { UpdateAllowed(dock); });
    connect(dock, &QObject::destroyed, this, [this, dock] {
        // A destroyed dock is dropped from the dock list, the entries and the slid-out and hovered
        // pointers.
        m_docks.erase(std::remove(m_docks.begin(), m_docks.end(), dock), m_docks.end());
        m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                       [dock](const Entry& e) { return e.dock == dock; }),
                        m_entries.end());
        if (m_out == dock) m_out = nullptr;
        if (m_hovered == dock) m_hovered = nullptr;
    });
    UpdateAllowed(dock);
}

void AutoHideManager::UpdateAllowed(PaneDockWidget* dock)
{
    const DWORD side = AlignmentOf(m_window->dockWidgetArea(dock));
    // Allowed only for a docked pane whose edge is among m_sides; a floating dock fails the first
    // test.
    dock->SetAutoHideAllowed(!dock->isFloating() && (side & m_sides) != 0);
}

AutoHideManager::Entry* AutoHideManager::Find(const PaneDockWidget* dock)
{
    for (Entry& entry : m_entries) {
        if (entry.dock == dock) return &entry;
    }
    return nullptr;
}

const AutoHideManager::Entry* AutoHideManager::Find(const PaneDockWidget* dock) const
{
    for (const Entry& entry : m_entries) {
        if (entry.dock == dock) return &entry;
    }
    return nullptr;
}

void AutoHideManager::AutoHide(PaneDockWidget* dock)
{
    // Docks that are already auto-hidden, panes that refuse auto-hide, and hidden docks are left
    // alone.
    if (!dock || Find(dock) || !dock->Pane()->CanAutoHide() || dock->isHidden()) return;
    const Qt::DockWidgetArea side = m_window->dockWidgetArea(dock);
    // The current docked thickness becomes the slid-out size; every member collapsed here shares
    // it and one new group number.
    const int size = Vertical(side) ? dock->width() : dock->height();
    const int group = m_nextGroup++;
    // The panes tabbed with it go too, in the order they were docked.
    const QList<QDockWidget*> tabbed = m_window->tabifiedDockWidgets(dock);
    // Going through m_docks leaves out tabbed docks this manager has not taken up.
    for (PaneDockWidget* member : m_docks) {
        if (member == dock || (tabbed.contains(member) && !member->isHidden())) {
            Collapse(member, side, size, group, true);
        }
    }
}

void AutoHideManager::Collapse(PaneDockWidget* dock, Qt::DockWidgetArea side, int size, int group, bool shown)
{
    m_busy = true;
    QWidget* client = dock->widget();
    // The client widget is taken out before the dock is hidden; the hidden dock keeps its place in
    // the layout.
    dock->setWidget(nullptr);
    dock->hide();
    dock->SetAutoHidden(true);
    // The toggle action's check records whether the tab is shown; Expand reads it back to decide
    // the restored dock's visibility.
    dock->toggleViewAction()->setChecked(shown);
    auto* panel = new AutoHidePanel(dock, side, client, m_window);
    // Mouse moves on the grip reach eventFilter, where dragging resizes the panel.
    panel->Grip()->installEventFilter(this);
    auto* tab = new AutoHideTab(dock, side, Bar(side));
    // The tab's Enter and Leave events drive the hover delay.
    tab->installEventFilter(this);
    connect(tab, &QAbstractButton::clicked, this, [this, dock] { SlideOut(dock, true); });
    // addWidget returns the action holding the tab, and visibility is set on that action so the
    // bar lays the tab out or leaves it out.
    Bar(side)->addWidget(tab)->setVisible(shown);
    m_entries.push_back({dock, side, size, group, tab, panel});
    // Shows the bar once it holds a visible tab.
    UpdateBar(side);
    m_busy = false;
}

void AutoHideManager::Pin(PaneDockWidget* dock)
{
    const Entry* found = Find(dock);
    if (!found) return;
    // Any slid-out panel goes back first, which also stops the watch timer and removes the
    // application filter.
    if (m_out) SlideIn();
    const int group = found->group;
    const Qt::DockWidgetArea side = found->side;
    const int size = found->size;
    // A copy of m_docks keeps their order; because Expand erases from m_entries, each member is
    // looked up afresh instead of holding entry pointers across the loop.
    for (PaneDockWidget* member : std::vector<PaneDockWidget*>(m_docks)) {
        Entry* entry = Find(member);
        if (entry && entry->group == group) Expand(*entry);
    }
    dock->raise();
    // Restores the remembered size across the dock's thickness: width for left and right docks
    // (Qt::Horizontal), height for top and bottom.
    m_window->resizeDocks({dock}, {size}, Vertical(side) ? Qt::Horizontal : Qt::Vertical);
    UpdateBar(side);
}

void AutoHideManager::Expand(Entry& entry)
{
    m_busy = true;
    PaneDockWidget* dock = entry.dock;
    // Read before the panel goes, to decide whether the restored dock is shown.
    const bool shown = dock->toggleViewAction()->isChecked();
    auto* panel = static_cast<AutoHidePanel*>(entry.panel);
    dock->setWidget(panel->TakeClient());
    delete panel;
    // The tab goes with its action: deleting the tab alone would leave the
    // action on the side bar, which would then stay shown, empty.
    QToolBar* bar = Bar(entry.side);
    QAction* slot = nullptr;
    for (QAction* action : bar->actions()) {
        if (bar->widgetForAction(action) == entry.tab) slot = action;
    }
    if (slot) {
        bar->removeAction(slot);
        delete slot;  // and the tab, its widget
    } else {
        delete entry.tab;
    }
    // Turns the reference back into an index; entry must point into m_entries and is not valid
    // after this line.
    m_entries.erase(m_entries.begin() + (&entry - m_entries.data()));
    dock->SetAutoHidden(false);
    dock->setVisible(shown);
    m_busy = false;
}

void AutoHideManager::ShowTab(PaneDockWidget* dock, bool show)
{
    Entry* entry = Find(dock);
    if (!entry) return;
    // Hiding the tab of the slid-out pane sends its panel back first.
    if (!show && m_out == dock) SlideIn();
    dock->toggleViewAction()->setChecked(show);
    QToolBar* bar = Bar(entry->side);
    for (QAction* action : bar->actions()) {
        if (bar->widgetForAction(action) == entry->tab) action->setVisible(show);
    }
    UpdateBar(entry->side);
}

QToolBar* AutoHideManager::Bar(Qt::DockWidgetArea side)
{
    // One bar per side, made on first use and reused after that.
    QToolBar*& bar = m_bars[SideIndex(side)];
    if (bar) return bar;
    bar = new QToolBar(m_window);
    static const char* const names[] = {"left", "right", "top", "bottom"};
    bar->setObjectName(QStringLiteral("afx_auto_hide_bar_%1").arg(QLatin1String(names[SideIndex(side)])));
    bar->setProperty(kAutoHideBarProperty, true);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    bar->toggleViewAction()->setVisible(false);  // not one of the frame's tool bars
    bar->setOrientation(Vertical(side) ? Qt::Vertical : Qt::Horizontal);
    // Innermost on its side, next to the docked panes.
    const Qt::ToolBarArea area = ToolBarAreaOf(side);
    // If another tool bar already sits in that area, a break puts the side bar on a row of its own
    // after them, next to the docks.
    for (QToolBar* other : m_window->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
        if (other != bar && m_window->toolBarArea(other) == area) {
            m_window->addToolBarBreak(area);
            break;
        }
    }
    m_window->addToolBar(area, bar);
    // Hidden until UpdateBar finds a visible tab on it.
    bar->hide();
    return bar;
}

void AutoHideManager::UpdateBar(Qt::DockWidgetArea side)
{
    QToolBar* bar = m_bars[SideIndex(side)];
    if (!bar) return;
    bool any = false;
    // The bar is shown while at least one of its actions is visible; a bar with none is hidden.
    for (QAction* action : bar->actions()) any = any || action->isVisible();
    bar->setVisible(any);
}

QToolBar* AutoHideManager::BarAt(Qt::DockWidgetArea side) const
{
    return m_bars[SideIndex(side)];
}

QWidget* AutoHideManager::TabOf(const PaneDockWidget* dock) const
{
    const Entry* entry = Find(dock);
    return entry ? entry->tab : nullptr;
}

QWidget* AutoHideManager::PanelOf(const PaneDockWidget* dock) const
{
    const Entry* entry = Find(dock);
    return entry ? entry->panel : nullptr;
}

PaneDockWidget* AutoHideManager::SlidOutDock() const
{
    return m_out;
}

// Side bars are tool bars: the region lies inside them.
QRect AfxDockRegion(const QMainWindow* window)
{
    QRect region = window->rect();
    if (QWidget* menu = window->menuWidget(); menu && menu->isVisible()) region.setTop(menu->geometry().bottom() + 1);
    for (QToolBar* bar : window->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
        // Hidden and floating tool bars take no room; side bars count like any other tool bar.
        if (!bar->isVisible() || bar->isFloating()) continue;
        const QRect g = bar->geometry();
        switch (window->toolBarArea(bar)) {
        case Qt::TopToolBarArea: region.setTop(std::max(region.top(), g.bottom() + 1)); break;
        case Qt::BottomToolBarArea: region.setBottom(std::min(region.bottom(), g.top() - 1)); break;
        case Qt::LeftToolBarArea: region.setLeft(std::max(region.left(), g.right() + 1)); break;
        case Qt::RightToolBarArea: region.setRight(std::min(region.right(), g.left() - 1)); break;
        default: break;
        }
    }
    const QStatusBar* status = window->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (status && status->isVisible()) region.setBottom(std::min(region.bottom(), status->geometry().top() - 1));
    return region;
}

QRect AutoHideManager::PanelRect(const Entry& entry, bool collapsed) const
{
    const QRect region = AfxDockRegion(m_window);
    // limit leaves 20 pixels of the region uncovered. For example, a region 800 wide gives a limit
    // of 780, so a left entry of size 60 slides out to 100 and one of 900 to 780; max keeps the
    // upper bound at no less than kMinPanel when the region is tiny.
    const int limit = (Vertical(entry.side) ? region.width() : region.height()) - 20;
    // A pane docked very small still slides out large enough to be used.
    const int size = collapsed ? 0 : std::clamp(entry.size, kMinPanel, std::max(kMinPanel, limit));
    switch (entry.side) {
    case Qt::LeftDockWidgetArea: return {region.left(), region.top(), size, region.height()};
    // Right and bottom panels are anchored at the far edge, so they start at right + 1 - size.
    case Qt::RightDockWidgetArea: return {region.right() + 1 - size, region.top(), size, region.height()};
    case Qt::TopDockWidgetArea: return {region.left(), region.top(), region.width(), size};
    default: return {region.left(), region.bottom() + 1 - size, region.width(), size};
    }
}

void AutoHideManager::SlideOut(PaneDockWidget* dock, bool focus)
{
    Entry* entry = Find(dock);
    if (!entry) return;
    if (m_out != dock) {
        // Only one panel is out at a time.
        if (m_out) SlideIn();
        m_out = dock;
        m_outsideTicks = 0;
        QWidget* panel = entry->panel;
        // Stops any running slide; once an animation has deleted itself, the QPointer reads null.
        if (m_animation) m_animation->stop();
        panel->setGeometry(PanelRect(*entry, true));
        panel->show();
        panel->raise();
        // The animation is a child of the panel and deletes itself when it ends or is stopped.
        auto* animation = new QPropertyAnimation(panel, "geometry", panel);
        animation->setDuration(kSlideMs);
        animation->setStartValue(PanelRect(*entry, true));
        animation->setEndValue(PanelRect(*entry, false));
        animation->start(QAbstractAnimation::DeleteWhenStopped);
        m_animation = animation;
        // Mouse presses and moves anywhere in the application reach eventFilter while the panel is
        // out.
        qApp->installEventFilter(this);
        m_watchTimer.start();
    }
    // Focus is given even when the pane was already out.
    if (focus) dock->Pane()->SetFocus();
}

void AutoHideManager::SlideIn()
{
    PaneDockWidget* dock = m_out;
    Entry* entry = Find(dock);
    // Cleared before the animation starts, so its finished handler can tell whether this panel was
    // slid out again in the meantime.
    m_out = nullptr;
    m_watchTimer.stop();
    qApp->removeEventFilter(this);
    if (!entry) return;
    QWidget* panel = entry->panel;
    if (m_animation) m_animation->stop();
    // Focus leaves the panel for the window; because m_out is already null, the focus change this
    // causes does nothing in OnFocusChanged.
    if (panel->isAncestorOf(QApplication::focusWidget())) m_window->setFocus(Qt::OtherFocusReason);
    auto* animation = new QPropertyAnimation(panel, "geometry", panel);
    animation->setDuration(kSlideMs);
    // Starts from the current geometry, so a half-finished slide-out turns back from where it is.
    animation->setStartValue(panel->geometry());
    animation->setEndValue(PanelRect(*entry, true));
    connect(animation, &QPropertyAnimation::finished, panel, [this, panel] {
        if (!m_out || PanelOf(m_out) != panel) panel->hide();
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    m_animation = animation;
}

void AutoHideManager::OnFocusChanged(QWidget*, QWidget* now)
{
    if (!m_out || !now) return;
    const Entry* entry = Find(m_out);
    // Focus moving to another widget of this frame, outside the panel, sends the panel back; focus
    // moving to other windows leaves it out.
    if (entry && !Inside(entry->panel, now) && now->window() == m_window) SlideIn();
}

void AutoHideManager::WatchHover()
{
    const Entry* entry = Find(m_out);
    if (!entry) return;
    // A panel that holds focus stays out, wherever the mouse is.
    if (Inside(entry->panel, QApplication::focusWidget())) {
        m_outsideTicks = 0;
        return;
    }
    const QPoint cursor = QCursor::pos();
    const bool over = entry->panel->rect().contains(entry->panel->mapFromGlobal(cursor)) ||
                      entry->tab->rect().contains(entry->tab->mapFromGlobal(cursor));
    // The cursor must be outside both the panel and its tab for two ticks in a row, about 500 ms
    // at 250 ms ticks, before the panel goes back; one tick over either resets the count.
    m_outsideTicks = over ? 0 : m_outsideTicks + 1;
    if (m_outsideTicks >= 2) SlideIn();
}

bool AutoHideManager::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize:
        // Refits the slid-out panel to the new region at once, cutting short any running slide.
        if (watched == m_window && m_out) {
            if (const Entry* entry = Find(m_out)) {
                if (m_animation) m_animation->stop();
                entry->panel->setGeometry(PanelRect(*entry, false));
            }
        }
        break;
    case QEvent::Enter:
        // Entering a tab starts or restarts the hover delay.
        for (const Entry& entry : m_entries) {
            if (watched == entry.tab) {
                m_hovered = entry.dock;
                m_hoverTimer.start();
            }
        }
        break;
    case QEvent::Leave:
        for (const Entry& entry : m_entries) {
            // Leaving cancels only when the tab left is the one being hovered.
            if (watched == entry.tab && m_hovered == entry.dock) {
                m_hovered = nullptr;
                m_hoverTimer.stop();
            }
        }
        break;
    case QEvent::MouseButtonPress: {
        // A click elsewhere in the frame sends the slid-out pane back.
        auto* widget = qobject_cast<QWidget*>(watched);
        const Entry* entry = Find(m_out);
        // Presses in other windows, inside the panel, or on its own tab are ignored.
        if (entry && widget && widget->window() == m_window && !Inside(entry->panel, widget) &&
            !Inside(entry->tab, widget)) {
            SlideIn();
        }
        break;
    }
    case QEvent::MouseMove: {
        // Dragging the grip resizes the slid-out panel.
        auto* mouse = static_cast<QMouseEvent*>(event);
        Entry* entry = Find(m_out);
        if (!entry || !(mouse->buttons() & Qt::LeftButton) ||
            watched != static_cast<AutoHidePanel*>(entry->panel)->Grip()) {
            break;
        }
        // Window coordinates, to compare with AfxDockRegion. For example, with region.left() at 30
        // and the cursor at x 280, a left panel's size becomes 250; PanelRect then clamps it.
        const QPoint at = m_window->mapFromGlobal(mouse->globalPosition().toPoint());
        const QRect region = AfxDockRegion(m_window);
        switch (entry->side) {
        case Qt::LeftDockWidgetArea: entry->size = at.x() - region.left(); break;
        case Qt::RightDockWidgetArea: entry->size = region.right() + 1 - at.x(); break;
        case Qt::TopDockWidgetArea: entry->size = at.y() - region.top(); break;
        default: entry->size = region.bottom() + 1 - at.y(); break;
        }
        if (m_animation) m_animation->stop();
        entry->panel->setGeometry(PanelRect(*entry, false));
        // The drag is consumed here.
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void AutoHideManager::Save(QSettings& settings, const QString& key) const
{
    // One entry per auto-hidden pane: dock name, side, size, group, shown.
    QStringList list;
    // Going through m_docks writes entries in the order panes were taken up.
    for (const PaneDockWidget* dock : m_docks) {
        const Entry* entry = Find(dock);
        if (!entry) continue;
        // The dock's objectName is what Restore matches on.
        list << QStringLiteral("%1,%2,%3,%4,%5")
                    .arg(dock->objectName())
                    .arg(SideIndex(entry->side))
                    .arg(entry->size)
                    .arg(entry->group)
                    .arg(dock->toggleViewAction()->isChecked() ? 1 : 0);
    }
    settings.setValue(key, list);
}

void AutoHideManager::Restore(const QSettings& settings, const QString& key)
{
    static const Qt::DockWidgetArea sides[] = {Qt::LeftDockWidgetArea, Qt::RightDockWidgetArea,
                                               Qt::TopDockWidgetArea, Qt::BottomDockWidgetArea};
    const QStringList list = settings.value(key).toStringList();
    for (const QString& item : list) {
        const QStringList fields = item.split(QLatin1Char(','));
        // Items without exactly five fields are skipped.
        if (fields.size() != 5) continue;
        const int side = fields[1].toInt();
        // An item whose side index is out of range, or whose side is not allowed now, is skipped.
        if (side < 0 || side > 3 || !(AlignmentOf(sides[side]) & m_sides)) continue;
        for (PaneDockWidget* dock : m_docks) {
            // Only a docked pane with a matching name, the AFX_CBRS_AUTOHIDE style and no entry
            // yet is collapsed; the Find test also keeps a repeated item from collapsing it twice.
            if (dock->objectName() != fields[0] || Find(dock) || dock->isFloating() ||
                !(dock->Pane()->GetControlBarStyle() & AFX_CBRS_AUTOHIDE)) {
                continue;
            }
            // Groups are numbered anew, past every number read.
            const int group = fields[3].toInt();
            // For example, reading groups 3 and 7 raises m_nextGroup to at least 8, so later
            // AutoHide calls never reuse a restored group.
            m_nextGroup = std::max(m_nextGroup, group + 1);
            // toInt gives 0 for bad text, and PanelRect raises such a size to kMinPanel when
            // sliding out; tabbed peers are not collapsed here as they are in AutoHide.
            Collapse(dock, sides[side], fields[2].toInt(), group, fields[4].toInt() != 0);
        }
    }
}
