// The scroll view's paint path: the class library shifts the origin by the
// scroll position before OnDraw, so a figure drawn at logical (x, y) appears
// at (x, y) minus the scroll position in the window.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "classlib/frame/cdoctemplate.h"
#include "classlib/docview/cscrollview.h"
#include "classlib/frame/cframewnd.h"
#include "classlib/gdi/cdc.h"
#include "classlib/wnd/cwnd_internal.h"

namespace {

class BoxView : public CScrollView {
    DECLARE_DYNCREATE(BoxView)
public:
    void OnDraw(CDC* pDC) override
    {
        ++draws;
        pDC->Rectangle(300, 200, 310, 210);
    }
    static int draws;
};
int BoxView::draws = 0;
IMPLEMENT_DYNCREATE(BoxView, CScrollView)

class ViewFrame : public CFrameWnd {
public:
    using CFrameWnd::LoadFrame;
};

bool IsDark(const QImage& image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 128;
}

TEST(ScrollView, OriginFollowsTheScrollPosition)
{
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(BoxView);
    auto* frame = new ViewFrame;
    ASSERT_TRUE(frame->LoadFrame(0, WS_OVERLAPPEDWINDOW, nullptr, &context));
    WidgetOf(frame)->resize(400, 300);
    frame->ShowWindow(1);
    auto* view = static_cast<BoxView*>(frame->GetActiveView());
    view->SetScrollSizes(MM_TEXT, SIZE{2000, 1500}, SIZE{250, 180}, SIZE{20, 15});
    QCoreApplication::processEvents();
    QWidget* area = static_cast<QAbstractScrollArea*>(WidgetOf(view))->viewport();

    struct Case {
        POINT scroll;
        QPoint corner;  // where logical (300, 200) lands in the window
    };
    for (const Case& c : {Case{{0, 0}, {300, 200}}, Case{{250, 180}, {50, 20}}, Case{{290, 195}, {10, 5}}}) {
        view->ScrollToPosition(c.scroll);
        const int before = BoxView::draws;
        const QImage image = area->grab().toImage();
        EXPECT_GT(BoxView::draws, before);
        EXPECT_TRUE(IsDark(image, c.corner.x(), c.corner.y())) << c.scroll.x << "," << c.scroll.y;
        EXPECT_FALSE(IsDark(image, c.corner.x() - 2, c.corner.y() - 2));
    }
    int mode = 0;
    SIZE total, page, line;
    view->GetDeviceScrollSizes(mode, total, page, line);
    EXPECT_EQ(page.cx, 250);
    EXPECT_EQ(line.cy, 15);
    frame->DestroyWindow();  // the frame and its view delete themselves
}

TEST(ScrollView, TheWheelAtTheTopStaysWithTheView)
{
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(BoxView);
    auto* frame = new ViewFrame;
    ASSERT_TRUE(frame->LoadFrame(0, WS_OVERLAPPEDWINDOW, nullptr, &context));
    auto* view = static_cast<BoxView*>(frame->GetActiveView());
    view->SetScrollSizes(MM_TEXT, SIZE{2000, 1500});
    QWidget* area = static_cast<QAbstractScrollArea*>(WidgetOf(view))->viewport();
    const QPointF at(10, 10);
    QWheelEvent up(at, area->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    up.ignore();
    QCoreApplication::sendEvent(area, &up);
    EXPECT_TRUE(up.isAccepted());  // not handed on to the windows around the view
    EXPECT_EQ(view->GetScrollPosition().y, 0);
    frame->DestroyWindow();
}

}  // namespace
