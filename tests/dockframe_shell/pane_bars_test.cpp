// The panes' own tool bars in the running frame: the idle pass reaches them.
#include <set>

#include "classlib/framex/command_manager.h"
#include "dock_fixture.h"

namespace {

using PaneBarsTest = DockShellTest;

TEST_F(PaneBarsTest, IdlePassShowsTheAlphabeticCheckOfThePropertiesPane)
{
    CMFCToolBar& bar = Frame().PropertiesPane().GetToolBar();
    ASSERT_EQ(bar.GetItemID(1), 151u);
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
    for (const UINT id : {146u, 147u, 148u, 145u}) {
        pane.SendMessage(WM_COMMAND, id);
        const int image = GetCmdMgr()->GetCmdImage(id, FALSE);
        EXPECT_GE(image, 0) << id;
        EXPECT_EQ(bar.GetItemImage(0), image) << id;
        images.insert(image);
    }
    EXPECT_EQ(images.size(), 4u);
}

}  // namespace
