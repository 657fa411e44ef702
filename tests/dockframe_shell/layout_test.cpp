// The first-start layout on a 1280 x 1024 screen: the main window's default
// place, the panes at their created sizes, and the whole graph in its window.
#include <QDockWidget>
#include <QImage>
#include <QScreen>

#include "classlib/gdi/image_dc.h"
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
    EXPECT_EQ(Frame().ClassView().GetDockWidget()->width(), 200);
    EXPECT_EQ(Frame().PropertiesPane().GetDockWidget()->width(), 200);
    EXPECT_EQ(Frame().OutputPane().GetDockWidget()->height(), 100);
}

TEST_F(LayoutTest, GraphIsWholeInItsWindow)
{
    CView* view = ActiveView();
    ASSERT_NE(view, nullptr);
    // Where the view draws on a canvas as large as the screen.
    CImageDC dc(1280, 1024);
    view->OnDraw(&dc);
    const QImage image = dc.Image().convertToFormat(QImage::Format_RGB32);
    const QRgb paper = image.pixel(image.width() - 1, image.height() - 1);
    QRect drawn;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != paper) drawn |= QRect(x, y, 1, 1);
        }
    }
    ASSERT_FALSE(drawn.isEmpty());
    EXPECT_TRUE(view->GetWidget()->rect().contains(drawn))
        << "drawn " << drawn.right() << " x " << drawn.bottom() << ", window " << view->GetWidget()->width() << " x "
        << view->GetWidget()->height();
}

}  // namespace
