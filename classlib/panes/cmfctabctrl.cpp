/*
 * Puts windows as pages in a QTabWidget and lets the user drag detachable pages out into frameless
 * tool windows and back again. When a drag leaves the row, the tab bar calls Impl::Detach, moves
 * the returned window while the button is held, and hands the window to Impl::Reattach on release.
 * A detached window's caption later does the same, and a double click on it calls Impl::PutBack.
 * m_tabs mirrors the widget's tabs in order, so each removal or insertion in the widget is made in
 * m_tabs at the same index. Impl::detached holds the tabs that are out.
 */
#include "classlib/panes/cmfctabctrl.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QSizeGrip>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <optional>

#include "classlib/wnd/cwnd_internal.h"

IMPLEMENT_DYNAMIC(CMFCTabCtrl, CWnd)

namespace {

// Where a drag ends: the floating window and the mouse's screen point.
using DropHandler = std::function<void(QWidget*, QPoint)>;

// The tab row: a detachable tab dragged out of it is detached and its window
// follows the mouse until the button is released.
class DetachingTabBar : public QTabBar {
public:
    DetachingTabBar(QWidget* parent, std::function<QWidget*(int, QPoint)> detach, DropHandler dropped)
        : QTabBar(parent), m_detach(std::move(detach)), m_dropped(std::move(dropped))
    {
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // Only a left press on a tab arms a detach; a press anywhere else leaves -1.
        m_pressTab = event->button() == Qt::LeftButton ? tabAt(event->position().toPoint()) : -1;
        QTabBar::mousePressEvent(event);
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        const QPoint global = event->globalPosition().toPoint();
        // While a detached window follows the mouse, moves go to the window and not to the bar.
        if (m_floating) {
            m_floating->move(global - kGrab);
            return;
        }
        const int margin = QApplication::startDragDistance();
        // A detach starts once the mouse, with the left button held, is more than the drag
        // distance outside the bar, e.g. 10 px above it with a drag distance of 4.
        if ((event->buttons() & Qt::LeftButton) && m_pressTab >= 0 &&
            !rect().adjusted(-margin, -margin, margin, margin).contains(event->position().toPoint())) {
            const int tab = m_pressTab;
            // Disarmed before the call, so a refused detach is not retried on every move of the
            // same drag.
            m_pressTab = -1;
            m_floating = m_detach(tab, global - kGrab);
            // When the tab cannot be detached, the move falls through to the bar's own handling.
            if (m_floating) return;
        }
        QTabBar::mouseMoveEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        m_pressTab = -1;
        if (QWidget* floating = m_floating) {
            m_floating = nullptr;
            // Cleared before the handler runs, so the bar stops moving the window whether it is
            // reattached or stays floating.
            m_dropped(floating, event->globalPosition().toPoint());
            return;
        }
        QTabBar::mouseReleaseEvent(event);
    }

private:
    // With the mouse at (500, 300), the window's corner goes to (476, 292).
    static constexpr QPoint kGrab{24, 8};  // the mouse's place on the floating window's caption
    std::function<QWidget*(int, QPoint)> m_detach;
    DropHandler m_dropped;
    QWidget* m_floating = nullptr;
    int m_pressTab = -1;
};

// The caption of a detached tab's window: dragging it moves the window, a
// double click puts the tab back where it was.
class DetachedCaption : public QLabel {
public:
    DetachedCaption(const QString& text, QWidget* parent, DropHandler dropped, std::function<void(QWidget*)> putBack)
        : QLabel(text, parent), m_dropped(std::move(dropped)), m_putBack(std::move(putBack))
    {
        setObjectName(QStringLiteral("detached_tab_caption"));
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Button);
        setForegroundRole(QPalette::ButtonText);
        setMargin(3);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // The offset from the window's corner is kept, so the window moves with the mouse without
        // jumping.
        if (event->button() == Qt::LeftButton) m_grab = event->globalPosition().toPoint() - window()->pos();
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (m_grab) window()->move(event->globalPosition().toPoint() - *m_grab);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Only the release of a drag that started on this caption counts as a drop.
        if (!m_grab || event->button() != Qt::LeftButton) return;
        m_grab.reset();
        m_dropped(window(), event->globalPosition().toPoint());
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton) m_putBack(window());
    }

private:
    DropHandler m_dropped;
    std::function<void(QWidget*)> m_putBack;
    std::optional<QPoint> m_grab;
};

}  // namespace

struct CMFCTabCtrl::Impl {
    // A tab out of the control, in its floating window (a window of the tab control's widget).
    struct DetachedTab {
        Tab tab;
        QWidget* window;
        int index;  // where it was in the row
    };
    std::vector<DetachedTab> detached;

    static QWidget* Detach(CMFCTabCtrl& self, int iTab, CPoint ptScreen);
    static void Reattach(CMFCTabCtrl& self, QWidget* window, CPoint ptScreen);
    static void PutBack(CMFCTabCtrl& self, QWidget* window, int index);
};

CMFCTabCtrl::CMFCTabCtrl() : m_impl(std::make_unique<Impl>()) {}
CMFCTabCtrl::~CMFCTabCtrl() = default;

BOOL CMFCTabCtrl::Create(Style style, const RECT& rect, CWnd* pParentWnd, UINT nID, Location location, BOOL bCloseBtn)
{
    QWidget* parent = ClientWidgetOf(pParentWnd);
    // Fails when the control already has a window or the parent gives no widget to put it on.
    if (WidgetOf(this) || !parent) return FALSE;
    auto* tabs = new QTabWidget(parent);
    // Drops from the bar go to Reattach, as drops from the detached captions do.
    const DropHandler dropped = [this](QWidget* window, QPoint at) {
        Impl::Reattach(*this, window, CPoint(at.x(), at.y()));
    };
    auto* bar = new DetachingTabBar(
        tabs, [this](int tab, QPoint at) { return Impl::Detach(*this, tab, CPoint(at.x(), at.y())); }, dropped);
    // QTabWidget::setTabBar is protected: the bar goes in through a derived class.
    struct TabBarSetter : QTabWidget {
        // Taking the member pointer through the derived class is allowed, and calling it on any
        // QTabWidget reaches the protected setTabBar.
        static void Set(QTabWidget* widget, QTabBar* tabBar) { (widget->*(&TabBarSetter::setTabBar))(tabBar); }
    };
    TabBarSetter::Set(tabs, bar);
    // Any location other than LOCATION_BOTTOM puts the tabs at the top.
    tabs->setTabPosition(location == LOCATION_BOTTOM ? QTabWidget::South : QTabWidget::North);
    tabs->setDocumentMode(style == STYLE_FLAT);
    tabs->setTabsClosable(bCloseBtn != FALSE);
    tabs->setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    m_style = style;
    m_location = location;
    m_bCloseBtn = bCloseBtn;
    SetDlgCtrlID(static_cast<int>(nID));
    m_pParentWnd = pParentWnd;
    Attach(HwndOf(tabs));
    return TRUE;
}

void CMFCTabCtrl::AddTab(CWnd* pTabWnd, const char* lpszTabLabel, UINT uiImageId, BOOL bDetachable)
{
    auto* tabs = static_cast<QTabWidget*>(WidgetOf(this));
    // A page without a widget is not added to the widget or to m_tabs, which keeps the two in
    // step.
    if (!tabs || !pTabWnd || !WidgetOf(pTabWnd)) return;
    const std::string label = lpszTabLabel ? lpszTabLabel : "";
    tabs->addTab(WidgetOf(pTabWnd), QString::fromStdString(label));
    // A page reports to the tab control's parent, the window that holds the tabs.
    pTabWnd->SetOwner(m_pParentWnd);
    // Appended at the end, matching the position addTab uses.
    m_tabs.push_back({pTabWnd, label, uiImageId, bDetachable});
}

QWidget* CMFCTabCtrl::Impl::Detach(CMFCTabCtrl& self, int iTab, CPoint ptScreen)
{
    auto* tabs = static_cast<QTabWidget*>(WidgetOf(self));
    // Returning nullptr tells the bar that the tab stays, and the drag goes on as an ordinary one.
    if (!tabs || iTab < 0 || iTab >= self.GetTabsNum()) return nullptr;
    if (!self.m_tabs[static_cast<std::size_t>(iTab)].detachable) return nullptr;
    // Copied, because the entry is erased from m_tabs below.
    const Tab tab = self.m_tabs[static_cast<std::size_t>(iTab)];
    QWidget* page = WidgetOf(tab.wnd);
    if (!page) return nullptr;
    const QSize size = page->size();
    // removeTab takes the page out of the widget without deleting it; the page then goes into the
    // new window's layout.
    tabs->removeTab(iTab);
    self.m_tabs.erase(self.m_tabs.begin() + iTab);

    // A window of the tab control's widget, so that it goes with the control.
    auto* window = new QFrame(tabs, Qt::Tool | Qt::FramelessWindowHint);
    window->setFrameStyle(QFrame::Box | QFrame::Plain);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(new DetachedCaption(
        QString::fromStdString(tab.label), window,
        [&self](QWidget* w, QPoint at) { Reattach(self, w, CPoint(at.x(), at.y())); },
        [&self, iTab](QWidget* w) { PutBack(self, w, iTab); }));
    layout->addWidget(page, 1);
    layout->addWidget(new QSizeGrip(window), 0, Qt::AlignRight | Qt::AlignBottom);
    page->show();
    // At least 200 by 100 for the page, plus 40 for the caption and size grip: a 150 by 300 page
    // gives a 200 by 340 window.
    window->resize(std::max(size.width(), 200), std::max(size.height(), 100) + 40);
    window->move(ptScreen.x, ptScreen.y);
    window->show();
    // Recorded so that Reattach and PutBack can find the tab by its window.
    self.m_impl->detached.push_back({tab, window, iTab});
    return window;
}

void CMFCTabCtrl::Impl::Reattach(CMFCTabCtrl& self, QWidget* window, CPoint ptScreen)
{
    auto* tabs = static_cast<QTabWidget*>(WidgetOf(self));
    const auto it = std::find_if(self.m_impl->detached.begin(), self.m_impl->detached.end(),
                                 [window](const DetachedTab& d) { return d.window == window; });
    if (!tabs || it == self.m_impl->detached.end()) return;
    // The tab area: the row of tabs across the control, or the whole control when no tab is left.
    const QPoint at = tabs->mapFromGlobal(QPoint(ptScreen.x, ptScreen.y));
    const QTabBar* bar = tabs->tabBar();
    // With a 400-pixel-wide control and a 24-pixel bar at y 0, the drop area is x 0 to 400 and y 0
    // to 24; with no tabs left, the whole control takes drops.
    const QRect area = tabs->count() > 0 ? QRect(0, bar->geometry().top(), tabs->width(), bar->height()) : tabs->rect();
    // A drop outside leaves the window floating where it was released.
    if (!area.contains(at)) return;

    const int index = bar->tabAt(bar->mapFrom(tabs, at));
    // Dropped on a tab, the page goes in at that tab's place and pushes it right; dropped past the
    // last tab, it goes at the end.
    PutBack(self, window, index < 0 ? tabs->count() : index);
}

void CMFCTabCtrl::Impl::PutBack(CMFCTabCtrl& self, QWidget* window, int index)
{
    auto* tabs = static_cast<QTabWidget*>(WidgetOf(self));
    const auto it = std::find_if(self.m_impl->detached.begin(), self.m_impl->detached.end(),
                                 [window](const DetachedTab& d) { return d.window == window; });
    if (!tabs || it == self.m_impl->detached.end()) return;
    const Tab tab = it->tab;
    self.m_impl->detached.erase(it);
    QWidget* page = WidgetOf(tab.wnd);
    // With 3 tabs in the control, an index of 5 becomes 3, the end of the row.
    index = std::clamp(index, 0, static_cast<int>(self.m_tabs.size()));
    // If the page has no widget any more, the tab is dropped and only its floating window goes.
    if (page) {
        tabs->insertTab(index, page, QString::fromStdString(tab.label));
        self.m_tabs.insert(self.m_tabs.begin() + index, tab);
        tabs->setCurrentIndex(index);
    }
    // The window is deleted later because this runs from a mouse handler of its own caption or of
    // the bar. The page was moved into the tab widget first, so it is not deleted with the window.
    window->deleteLater();
}

int CMFCTabCtrl::GetTabsNum() const
{
    return static_cast<int>(m_tabs.size());
}

BOOL CMFCTabCtrl::GetTabLabel(int iTab, std::string& strLabel) const
{
    const auto* tabs = static_cast<QTabWidget*>(WidgetOf(this));
    if (!tabs || iTab < 0 || iTab >= tabs->count()) return FALSE;
    strLabel = tabs->tabText(iTab).toStdString();
    return TRUE;
}

CWnd* CMFCTabCtrl::GetTabWnd(int iTab) const
{
    return iTab >= 0 && iTab < GetTabsNum() ? m_tabs[static_cast<std::size_t>(iTab)].wnd : nullptr;
}

UINT CMFCTabCtrl::GetTabImage(int iTab) const
{
    // An index out of range gives (UINT)-1, the same value as AddTab's default of no image.
    return iTab >= 0 && iTab < GetTabsNum() ? m_tabs[static_cast<std::size_t>(iTab)].image : static_cast<UINT>(-1);
}

BOOL CMFCTabCtrl::IsTabDetachable(int iTab) const
{
    return iTab >= 0 && iTab < GetTabsNum() && m_tabs[static_cast<std::size_t>(iTab)].detachable;
}

int CMFCTabCtrl::GetActiveTab() const
{
    const auto* tabs = static_cast<QTabWidget*>(WidgetOf(this));
    // -1 without a window; the widget also gives -1 when it has no tabs.
    return tabs ? tabs->currentIndex() : -1;
}

BOOL CMFCTabCtrl::SetActiveTab(int iTab)
{
    auto* tabs = static_cast<QTabWidget*>(WidgetOf(this));
    if (!tabs || iTab < 0 || iTab >= tabs->count()) return FALSE;
    tabs->setCurrentIndex(iTab);
    return TRUE;
}
