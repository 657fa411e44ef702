// The application object's context menus.
#include <QKeyEvent>
#include <QMouseEvent>

#include "classlib/core/ids.h"
#include "classlib/framex/context_menu_manager_internal.h"
#include "classlib/wnd/cwnd_internal.h"
#include "dock_fixture.h"

namespace {

using AppTest = DockShellTest;

// Menus are looked up by their registered name; a name with no registered menu yields 0, as the
// third lookup checks.
TEST_F(AppTest, ContextMenusAreRegisteredByName)
{
    CContextMenuManager* menus = App().GetContextMenuManager();
    ASSERT_NE(menus, nullptr);
    EXPECT_EQ(menus->GetMenuByName("編集"), 119u);
    EXPECT_EQ(menus->GetMenuByName("エクスプローラー"), 174u);
    EXPECT_EQ(menus->GetMenuByName("ポップアップ"), 0u);
}

TEST_F(AppTest, RightClickInTheViewShowsTheEditMenuAtTheMouse)
{
    // Only a right-button release is sent, with no press, so the menu has to open on the release
    // alone.
    QWidget* view = WidgetOf(ActiveView());
    const QPoint at(120, 80);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), view->mapToGlobal(QPointF(at)), Qt::RightButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &release);
    // LastMenu gives the menu the manager showed most recently, so the test can inspect it after
    // the event has been handled.
    QMenu* menu = ContextMenuManagerInternal::LastMenu(*App().GetContextMenuManager());
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(ItemTexts(menu),
              (std::vector<std::string>{"切り取り(&T)\tCtrl+X", "コピー(&C)\tCtrl+C", "貼り付け(&P)\tCtrl+V"}));
    // The menu's top-left corner is the click point (120, 80) mapped to screen coordinates.
    EXPECT_EQ(menu->pos(), view->mapToGlobal(at));
    // Nothing handles the three commands: they are greyed.
    for (const QAction* item : menu->actions()) EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();

    // The commands go to the view, which does nothing with them.
    menu->actions()[1]->trigger();
    // Settling lets any events queued by the triggered command run; one MDI child remaining shows
    // the command opened and closed no window.
    menu->close();
    Settle();
    EXPECT_EQ(Frame().MDIChildren().size(), 1u);
}

TEST_F(AppTest, TheActiveViewHasTheFocusAndTheMenuKeyOpensTheEditMenuThere)
{
    // A new document is made first so that a fresh view is active and has the focus.
    Command(ID_FILE_NEW);
    Settle();
    QWidget* view = WidgetOf(ActiveView());
    EXPECT_EQ(QApplication::focusWidget(), view);
    // Shift+F10 has no mouse position, so the menu opens at the view's top-left corner, (0, 0)
    // mapped to screen coordinates.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_F10, Qt::ShiftModifier);
    QCoreApplication::sendEvent(QApplication::focusWidget(), &key);
    QMenu* menu = ContextMenuManagerInternal::LastMenu(*App().GetContextMenuManager());
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->pos(), view->mapToGlobal(QPoint(0, 0)));
    menu->close();
}

}  // namespace
