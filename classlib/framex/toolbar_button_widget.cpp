/*
 * A tool-bar button widget in which the style paints only the raised panel and the button object
 * paints its image and state through OnDraw on a painter-backed DC. A menu button also gets an
 * instant-popup QMenu built from its items. Each chosen command is posted to the button's message
 * window, or to the bar's owner when there is none. The items are brought up to date against that
 * same window just before the menu shows.
 */
#include "classlib/framex/toolbar_button_widget.h"

#include <QMenu>
#include <QStyleOptionToolButton>
#include <QStylePainter>

#include "classlib/frame/menu_builder.h"
#include "classlib/framex/command_images.h"
#include "classlib/framex/cmfctoolbar.h"
#include "classlib/framex/cmfctoolbarbutton.h"
#include "classlib/framex/toolbar_images.h"
#include "classlib/gdi/painter_dc.h"

namespace {

constexpr int kArrowWidth = 10;

}  // namespace

ToolBarButtonWidget::ToolBarButtonWidget(CMFCToolBar* bar, CMFCToolBarButton* button, CMFCToolBarImages* images,
                                         QWidget* parent)
    : QToolButton(parent), m_button(button), m_images(images)
{
    setAutoRaise(true);
    auto* menuButton = dynamic_cast<CMFCToolBarMenuButton*>(button);
    if (!menuButton) return;
    // The menu is a child of this widget, so it is deleted with it.
    auto* menu = new QMenu(this);
    // The command goes out from the message loop, once the menu has closed.
    auto target = [bar, menuButton]() -> CWnd* {
        // Called each time it is needed rather than resolved once, so the command goes to
        // whichever window is current when the menu is used.
        return menuButton->GetMessageWnd() ? menuButton->GetMessageWnd() : bar->GetOwner();
    };
    AfxAddMenuItems(menu, menuButton->GetMenuItems(), {[target](UINT id) {
                        if (CWnd* wnd = target()) wnd->PostMessage(WM_COMMAND, id);
                    }, {}});
    AfxSetMenuImages(menu);
    // Updating on aboutToShow makes the items' enabled and checked state follow the target window
    // as it is at the moment the menu opens, not as it was when the menu was built.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, target] {
        if (CWnd* wnd = target()) AfxUpdateMenuItems(menu, wnd, TRUE);
    });
    setMenu(menu);
    setPopupMode(QToolButton::InstantPopup);
}

QSize ToolBarButtonWidget::sizeHint() const
{
    const bool dropDown = menu() != nullptr;
    const SIZE image = m_images ? m_images->GetImageSize() : SIZE{16, 15};
    // Seven pixels of padding each way plus the arrow for a drop-down: the 16x15 default gives
    // 23x22, or 33x22 with a menu.
    return {image.cx + 7 + (dropDown ? kArrowWidth : 0), image.cy + 7};
}

void ToolBarButtonWidget::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // The style draws the panel only; the button draws its image and arrow.
    option.icon = QIcon();
    option.text.clear();
    // Without these features the style draws no menu arrow of its own.
    option.features &= ~(QStyleOptionToolButton::HasMenu | QStyleOptionToolButton::MenuButtonPopup);
    painter.drawComplexControl(QStyle::CC_ToolButton, option);

    // The style is rebuilt from the widget on every paint: disabled replaces it, and checked is
    // then ORed in.
    m_button->m_nStyle = isEnabled() ? 0 : TBBS_DISABLED;
    if (isChecked()) m_button->m_nStyle |= TBBS_CHECKED;
    CPainterDC dc(painter);
    const CRect rect(0, 0, width(), height());
    CAfxDrawState ds;
    // Draw refuses to paint unless PrepareDrawImage has run first, so the two calls must bracket
    // OnDraw.
    if (m_images) m_images->PrepareDrawImage(ds);
    m_button->OnDraw(&dc, rect, m_images, TRUE, FALSE, underMouse(), TRUE, TRUE);
    if (m_images) m_images->EndDrawImage(ds);
}
