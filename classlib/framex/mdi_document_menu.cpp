/*
 * A square drop-down button is kept at the right end of the MDI area's tab bar, and the bar is
 * shortened so the two never overlap. The event filter, installed on the area and on each tab bar
 * it creates, runs Place again whenever children, geometry or visibility change. Clicking the
 * button opens a pop-up with one checkable item per child window of the frame, and the active
 * window is checked. Choosing an item posts the command AFX_IDM_FIRST_MDICHILD plus that child's
 * index to the frame.
 */
#include "classlib/framex/mdi_document_menu.h"

#include <QEvent>
#include <QMdiArea>
#include <QMenu>
#include <QTabBar>
#include <QToolButton>

#include "classlib/core/ids.h"
#include "classlib/frame/cmdichildwnd.h"
#include "classlib/framex/cmdiframewndex.h"

MdiDocumentMenu::MdiDocumentMenu(CMDIFrameWndEx* frame, QMdiArea* area)
    : QObject(area), m_frame(frame), m_area(area), m_button(new QToolButton(area))
{
    m_button->setObjectName(kMdiDocumentMenuName);
    m_button->setArrowType(Qt::DownArrow);
    m_button->setAutoRaise(true);
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->hide();
    connect(m_button, &QToolButton::clicked, this, [this] { ShowMenu(); });
    area->installEventFilter(this);
    Place();
}

bool MdiDocumentMenu::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
    case QEvent::ChildRemoved:
    case QEvent::ChildPolished:
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::Hide:
        // A tab bar that the area has replaced keeps this filter, so only the area and the current
        // bar are allowed to trigger a new placement.
        if (watched == m_area || watched == m_tabs) Place();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void MdiDocumentMenu::Place()
{
    // The area makes its tab bar when it turns to tabs and lays it over its whole width.
    QTabBar* tabs = m_area->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
    // The filter is installed once for each new bar; with no bar, m_tabs becomes null and the
    // button is hidden.
    if (tabs != m_tabs) {
        m_tabs = tabs;
        if (m_tabs) m_tabs->installEventFilter(this);
    }
    if (!m_tabs || m_tabs->isHidden()) {
        m_button->hide();
        return;
    }
    const QRect row = m_tabs->geometry();
    const int side = row.height();
    const int right = m_area->width();
    // The button is as high as the row and sits flush with the area's right edge: for an area 800
    // wide and a row 24 high, it is 24 by 24 at x 776.
    m_button->setGeometry(right - side, row.top(), side, side);
    m_button->show();
    m_button->raise();
    // The bar is trimmed only when it reaches the button. This resize sends a Resize event back
    // into Place, but by then row.right() is 775, below 776, so nothing changes again.
    if (row.right() >= right - side) m_tabs->setGeometry(row.left(), row.top(), right - side - row.left(), side);
}

void MdiDocumentMenu::ShowMenu()
{
    // The button owns the menu, and WA_DeleteOnClose frees it after each use.
    auto* menu = new QMenu(m_button);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const std::vector<CMDIChildWnd*> children = m_frame->MDIChildren();
    const CMDIChildWnd* active = m_frame->MDIGetActive();
    for (std::size_t i = 0; i < children.size(); ++i) {
        QAction* item = menu->addAction(QString::fromStdString(children[i]->GetWindowText()));
        item->setCheckable(true);
        item->setChecked(children[i] == active);
        // Each item's command comes from its position in MDIChildren, so the list order decides
        // which window is activated.
        const UINT id = AFX_IDM_FIRST_MDICHILD + static_cast<UINT>(i);
        CMDIFrameWndEx* frame = m_frame;
        connect(item, &QAction::triggered, this, [frame, id] { frame->PostCommand(id); });
    }
    // The menu's right edge is lined up with the button's bottom-right corner.
    menu->popup(m_button->mapToGlobal(QPoint(m_button->width(), m_button->height())) -
                QPoint(menu->sizeHint().width(), 0));
}
