// Smart docking: the guides shown while a pane is dragged, the preview of
// its landing place, and where it docks when dropped on a target.
#include <QDockWidget>
#include <QTest>

#include "classlib/framex/smart_docking.h"
#include "classlib/panes/pane_widgets.h"
#include "dock_fixture.h"

namespace {

using Target = SmartDockingGuides::Target;

// Fixture that drives the frame's smart docking guides by calls rather than mouse events, always
// dragging the properties pane.
class SmartDockingTest : public DockShellTest {
protected:
    // The frame's guides pointer is dereferenced unchecked, so every test here needs a frame that
    // has smart docking guides.
    SmartDockingGuides& Guides() { return *Frame().GetSmartDockingGuides(); }
    QDockWidget* Properties() { return DockWidgetOf(&Frame().PropertiesPane()); }
    // Global coordinates, the same space that MoveDrag, EndDrag and TargetCentre use.
    static QPoint CentreOf(QWidget* widget) { return widget->mapToGlobal(widget->rect().center()); }

    // Drags the properties pane (floating, as Qt's drag makes it) over the
    // site, then onto the target, and drops it there.
    void DragTo(QDockWidget* site, Target target)
    {
        // Floated before BeginDrag, because a real Qt drag makes the pane floating before any
        // guide appears.
        Properties()->setFloating(true);
        Guides().BeginDrag(Properties());
        // The first move only puts the guides over a site; a null site means the client area,
        // reached through the central widget's centre.
        Guides().MoveDrag(site ? CentreOf(site) : CentreOf(Window().centralWidget()));
        // Read after the first move, since where each target sits depends on the site now under
        // the pane.
        m_dropAt = Guides().TargetCentre(target);
        // The second move lands on the target itself, which is what makes the guides choose it and
        // show the preview.
        Guides().MoveDrag(m_dropAt);
    }
    void Drop()
    {
        // Ends the drag at the same point the target was hovered, so DragTo must have run first to
        // set m_dropAt.
        Guides().EndDrag(m_dropAt);
        // Lets the main window finish re-laying out its docks before the results are checked.
        Settle();
    }

    // Written by DragTo and read by Drop.
    QPoint m_dropAt;
};

TEST_F(SmartDockingTest, TargetsDockThePaneWhereThePreviewShowsIt)
{
    struct Case {
        const char* name;
        // Picks the site pane out of the frame; a function rather than a pane because the frame
        // exists only once the test runs.
        CDockablePane& (*site)(CMainFrame&);  // nullptr: the client area
        Target target;
        Qt::DockWidgetArea area;
    };
    const Case cases[] = {
        {"left edge", nullptr, Target::EdgeLeft, Qt::LeftDockWidgetArea},
        {"above the output pane", [](CMainFrame& f) -> CDockablePane& { return f.OutputPane(); }, Target::SiteTop,
         Qt::BottomDockWidgetArea},
        {"tabbed with the class view", [](CMainFrame& f) -> CDockablePane& { return f.ClassView(); },
         Target::SiteTab, Qt::LeftDockWidgetArea},
    };
    for (const Case& c : cases) {
        // A null site makes DragTo hover the client area, which is what the edge case needs.
        QDockWidget* site = c.site ? DockWidgetOf(&c.site(Frame())) : nullptr;
        DragTo(site, c.target);
        EXPECT_TRUE(Guides().IsDragging()) << c.name;
        EXPECT_EQ(Properties()->allowedAreas(), Qt::NoDockWidgetArea) << c.name;  // Qt docks nothing by itself
        EXPECT_EQ(Guides().CurrentTarget(), c.target) << c.name;
        ASSERT_TRUE(Guides().Preview()->isVisible()) << c.name;
        const QRect preview = Guides().Preview()->geometry();
        if (site) {
            EXPECT_EQ(Guides().Site(), site) << c.name;
            const QRect g = site->geometry();
            // A tab target previews over the whole site and a top target over its upper half: a
            // site at (0, 400) sized 300 by 200 gives a preview of (0, 400) sized 300 by 100.
            EXPECT_EQ(preview, c.target == Target::SiteTab ? g : QRect(g.left(), g.top(), g.width(), g.height() / 2))
                << c.name;
        } else {
            // For the client area only the preview's corner is compared, as the edge preview's
            // size is not pinned here.
            EXPECT_EQ(preview.topLeft(), Window().centralWidget()->geometry().topLeft()) << c.name;
        }

        Drop();
        EXPECT_FALSE(Guides().IsDragging()) << c.name;
        EXPECT_FALSE(Guides().Preview()->isVisible()) << c.name;
        EXPECT_FALSE(Guides().Diamond()->isVisible()) << c.name;
        EXPECT_EQ(Properties()->allowedAreas(), Qt::AllDockWidgetAreas) << c.name;
        EXPECT_FALSE(Properties()->isFloating()) << c.name;
        EXPECT_EQ(Window().dockWidgetArea(Properties()), c.area) << c.name;
        // Docked above the site in the same column: smaller y, same x.
        if (c.target == Target::SiteTop) {
            EXPECT_LT(Properties()->y(), site->y()) << c.name;
            EXPECT_EQ(Properties()->x(), site->x()) << c.name;
        }
        if (c.target == Target::SiteTab) {
            EXPECT_TRUE(Window().tabifiedDockWidgets(site).contains(Properties()));
        }
    }
}

TEST_F(SmartDockingTest, APaneInAGroupOfTabsOffersOnlyTheTabAndOffTargetsThePaneFloats)
{
    // Hovering a side target over the class view must not select it, so the target stays None and
    // no preview shows.
    DragTo(DockWidgetOf(&Frame().ClassView()), Target::SiteLeft);
    EXPECT_EQ(Guides().CurrentTarget(), Target::None);
    EXPECT_FALSE(Guides().Preview()->isVisible());
    // The four edge guides stay on screen even though the site offers no side target.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Guides().Edge(i)->isVisible()) << i;
    Drop();
    // Dropped on no target, the pane simply stays floating, yet its allowed areas are still given
    // back.
    EXPECT_TRUE(Properties()->isFloating());
    EXPECT_EQ(Properties()->allowedAreas(), Qt::AllDockWidgetAreas);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Guides().Edge(i)->isVisible()) << i;
}

}  // namespace
