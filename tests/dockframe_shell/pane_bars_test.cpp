// The panes' own tool bars in the running frame: the idle pass reaches them.
#include <QMenu>
#include <QToolButton>
#include <set>

#include "classlib/frame/menu_builder.h"
#include "classlib/framex/command_images.h"
#include "classlib/framex/command_manager.h"
#include "classlib/wnd/window_messages.h"
#include "dock_fixture.h"

namespace {

using PaneBarsTest = DockShellTest;

TEST_F(PaneBarsTest, IdlePassShowsTheAlphabeticCheckOfThePropertiesPane)
{
    // The properties pane's tool bar; item index 1 must carry command 151, or the checks in the
    // loop would read another button.
    CMFCToolBar& bar = Frame().PropertiesPane().GetToolBar();
    ASSERT_EQ(bar.GetItemID(1), 151u);
    // Each WM_COMMAND 151 flips the check, so the first pass expects it set and the second
    // cleared; the button is read only after OnIdle(0), the idle pass under test.
    for (const BOOL checked : {TRUE, FALSE}) {
        Frame().PropertiesPane().SendMessage(WM_COMMAND, 151);
        App().OnIdle(0);
        EXPECT_EQ(bar.IsButtonChecked(1), checked);
        EXPECT_TRUE(bar.IsButtonEnabled(1));
    }
}

}  // namespace

namespace {

TEST_F(PaneBarsTest, SortButtonShowsTheMenuImageOfEachSortCommand)
{
    CClassView& pane = Frame().ClassView();
    CMFCToolBar& bar = pane.GetToolBar();
    ASSERT_NE(DYNAMIC_DOWNCAST(CClassViewMenuButton, bar.GetButton(0)), nullptr);
    std::set<int> images;
    // Each sort command sent to the pane must leave the menu button at item 0 showing that
    // command's image; the set collects the images to show that all four differ.
    for (const UINT id : {146u, 147u, 148u, 145u}) {
        pane.SendMessage(WM_COMMAND, id);
        const int image = GetCmdMgr()->GetCmdImage(id, FALSE);
        EXPECT_GE(image, 0) << id;
        EXPECT_EQ(bar.GetItemImage(0), image) << id;
        images.insert(image);
    }
    EXPECT_EQ(images.size(), 4u);
}

// The pop-ups show each command's image as the menu bar's menus do: the
// class view's context menu, the sort button's drop-down and the view's edit menu.
TEST_F(PaneBarsTest, PopUpMenusShowTheImagesOfTheirCommands)
{
    // Every item has an icon exactly when its command has an image, and the commands that show
    // icons must match ids in order.
    const auto expectImages = [](const QMenu* menu, std::vector<UINT> ids) {
        ASSERT_NE(menu, nullptr);
        std::vector<UINT> shown;
        for (const QAction* item : menu->actions()) {
            const UINT id = AfxActionCommand(item);
            EXPECT_EQ(item->icon().isNull(), AfxGetCommandImage(id).isNull()) << id;
            if (!item->icon().isNull()) shown.push_back(id);
        }
        EXPECT_EQ(shown, ids);
    };
    CClassView& pane = Frame().ClassView();
    // The point (-1, -1) asks for the tree's context menu without a mouse position, as from the
    // keyboard.
    pane.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(&pane.GetTree()), MakePointParam(-1, -1));
    expectImages(qobject_cast<QMenu*>(QApplication::activePopupWidget()), {146, 147, 148, 145});
    QApplication::activePopupWidget()->close();

    // The tool button that has a menu is the sort drop-down; if several had one, the last found
    // would be checked.
    QMenu* dropDown = nullptr;
    for (const QToolButton* button : WidgetOf(pane.GetToolBar())->findChildren<QToolButton*>()) {
        if (button->menu()) dropDown = button->menu();
    }
    expectImages(dropDown, {146, 147, 148, 145});

    // wParam 0 with (-1, -1) opens the view's own context menu, whose items with images must be
    // these three commands in this order.
    ActiveView()->SendMessage(WM_CONTEXTMENU, 0, MakePointParam(-1, -1));
    expectImages(qobject_cast<QMenu*>(QApplication::activePopupWidget()), {57635, 57634, 57637});
    QApplication::activePopupWidget()->close();
    // Lets the closed pop-up finish closing before the fixture stops the program.
    Settle();
}

}  // namespace
