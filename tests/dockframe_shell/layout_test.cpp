// The first-start layout on a 1280 x 1024 screen: the main window's default
// place and the panes at their created sizes.
#include <QDockWidget>
#include <QScreen>

#include "classlib/panes/pane_widgets.h"
#include "dock_fixture.h"

namespace {

using LayoutTest = DockShellTest;

TEST_F(LayoutTest, MainWindowTakesThreeQuartersOfTheScreenAtTheFirstCascadePlace)
{
    ASSERT_EQ(Window().screen()->availableGeometry(), QRect(0, 0, 1280, 1024));
    // Sides scaled by the square root of 3/4.
    EXPECT_EQ(Window().size(), QSize(1108, 886));
    const QPoint corner = Window().frameGeometry().topLeft();
    EXPECT_EQ(corner.x(), corner.y());
    EXPECT_GE(corner.x(), 26);
    EXPECT_EQ(corner.x() % 26, 0);
    EXPECT_TRUE(QRect(0, 0, 1280, 1024).contains(Window().frameGeometry()));
}

TEST_F(LayoutTest, PanesStartAtTheirCreatedSizes)
{
    // The class view is the front tab of the left side.
    EXPECT_EQ(DockWidgetOf(&Frame().ClassView())->width(), 200);
    EXPECT_EQ(DockWidgetOf(&Frame().PropertiesPane())->width(), 200);
    EXPECT_EQ(DockWidgetOf(&Frame().OutputPane())->height(), 100);
}

}  // namespace
