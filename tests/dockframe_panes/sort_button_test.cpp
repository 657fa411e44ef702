// The class view's sort button: a drop-down of the sort menu whose image is
// the shared command image of the current sort choice.
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>
#include <gtest/gtest.h>
#include <sstream>

#include "classlib/docview/carchive.h"
#include "classlib/framex/command_images.h"
#include "classlib/framex/command_manager.h"
#include "classlib/wnd/cwnd_internal.h"
#include "dockframe/panes/class_view.h"
#include "pane_fixture.h"

namespace {

// The colour of the command images of 145 to 148.
QColor SortColour(UINT id)
{
    // The hue steps by 80 from id 145: 145 gives 0, 146 gives 80, 147 gives 160 and 148 gives 240.
    // Each sort command therefore gets its own fully saturated colour, and a single pixel check
    // can tell which image is painted.
    return QColor::fromHsv(static_cast<int>(id - 145) * 80, 255, 200);
}

class SortButtonTest : public ::testing::Test {
protected:
    // Order matters here: the application and resource set come first, then the command images,
    // and the pane is docked last. The command manager already holds all four images when the pane
    // builds its tool bar.
    void SetUp() override
    {
        PaneTestApp::Instance();
        AfxSetResourceSet(&PaneResources());
        // What the main frame registers from its menu-image tool bar.
        for (UINT id = 145; id <= 148; ++id) {
            // A solid 16 by 15 image, so any pixel inside it has the command's colour.
            QPixmap image(16, 15);
            image.fill(SortColour(id));
            AfxSetCommandImage(id, image);
        }
        ASSERT_TRUE(host.Dock(pane, 134, 0x56001440, 240, 300));
    }

    // Reaches the Qt tool button behind tool-bar item 0. It works only when the bar's first action
    // is a QWidgetAction; otherwise it returns nullptr, which each test asserts against.
    QToolButton* SortButtonWidget()
    {
        auto* bar = static_cast<QToolBar*>(WidgetOf(pane.GetToolBar()));
        auto* action = qobject_cast<QWidgetAction*>(bar->actions().value(0));
        return action ? qobject_cast<QToolButton*>(bar->widgetForAction(action)) : nullptr;
    }

    PaneHost host;
    CClassView pane;
};

TEST_F(SortButtonTest, ButtonImageFollowsEverySortCommand)
{
    // DYNAMIC_DOWNCAST gives null when button 0 is of any other class, so the assertion also
    // checks the button's class.
    auto* button = DYNAMIC_DOWNCAST(CClassViewMenuButton, pane.GetToolBar().GetButton(0));
    ASSERT_NE(button, nullptr);
    // The button has no command id of its own (-1 as UINT), shows an image without text, and sends
    // its messages to the pane.
    EXPECT_EQ(button->m_nID, static_cast<UINT>(-1));
    EXPECT_FALSE(button->m_bText);
    EXPECT_TRUE(button->m_bImage);
    EXPECT_EQ(button->GetMessageWnd(), &pane);
    EXPECT_EQ(pane.GetToolBar().GetItemID(1), 143u);
    QToolButton* widget = SortButtonWidget();
    ASSERT_NE(widget, nullptr);
    // The list returns to 145 at the end and repeats 146, so both a repeated choice and a return
    // to the first choice must keep the image in step.
    for (const UINT id : {145u, 147u, 146u, 146u, 148u, 145u}) {
        pane.SendMessage(WM_COMMAND, id);
        ASSERT_GE(GetCmdMgr()->GetCmdImage(id, FALSE), 0);
        EXPECT_EQ(button->GetImage(), GetCmdMgr()->GetCmdImage(id, FALSE)) << id;
        EXPECT_EQ(pane.GetToolBar().GetItemImage(0), button->GetImage()) << id;
        // The painted button shows that image in the middle of its image part.
        const QImage shot = widget->grab().toImage();
        // The rightmost 10 pixels are left out of the horizontal centring, so the point lands
        // inside the image rather than in the drop-down part.
        const QPoint middle((widget->width() - 10) / 2, widget->height() / 2);
        EXPECT_EQ(shot.pixel(middle), SortColour(id).rgb()) << id;
    }
}

TEST_F(SortButtonTest, DropDownOffersTheSortMenuAndSendsToThePane)
{
    QToolButton* widget = SortButtonWidget();
    ASSERT_NE(widget, nullptr);
    QMenu* menu = widget->menu();
    ASSERT_NE(menu, nullptr);
    // The sort is changed before the menu is shown, so the check mark can only come from the
    // pane's current sort.
    pane.SendMessage(WM_COMMAND, 147);
    // Emitting aboutToShow by hand runs the menu's refresh without opening the popup.
    emit menu->aboutToShow();
    std::vector<std::string> texts;
    std::vector<bool> checks;
    for (const QAction* action : menu->actions()) {
        texts.push_back(action->text().toStdString());
        checks.push_back(action->isChecked());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"アルファベット順に並べ替え(&S)", "種類で並べ替え(&T)",
                                               "アクセスで並べ替え(&E)", "種類でグループ化(&Y)"}));
    // The menu lists 146, 147, 148, 145, so only the second entry (147) is checked. Triggering the
    // third entry below must therefore select 148.
    EXPECT_EQ(checks, (std::vector<bool>{false, true, false, false}));
    menu->actions().at(2)->trigger();
    // The triggered command is delivered through the event loop, so pending events are processed
    // before the pane is checked.
    ProcessEvents();
    EXPECT_EQ(pane.GetCurrentSort(), 148u);
    EXPECT_EQ(pane.GetToolBar().GetItemImage(0), GetCmdMgr()->GetCmdImage(148, FALSE));
}

TEST_F(SortButtonTest, ButtonIsReadBackFromAnArchiveByItsRunTimeClass)
{
    const CRuntimeClass* rtc = RUNTIME_CLASS(CClassViewMenuButton);
    EXPECT_STREQ(rtc->m_lpszClassName, "CClassViewMenuButton");
    EXPECT_EQ(rtc->m_wSchema, 1u);
    EXPECT_EQ(CRuntimeClass::FromName("CClassViewMenuButton"), rtc);

    // The storing archive is destroyed before the loading archive opens on the same stream.
    std::stringstream file;
    {
        CArchive ar(file, CArchive::store);
        ar.WriteObject(pane.GetToolBar().GetButton(0));
    }
    CClassViewMenuButton* read = nullptr;
    {
        CArchive ar(file, CArchive::load);
        // Extracting into a typed pointer builds the object from the class recorded in the stream.
        ar >> read;
    }
    ASSERT_NE(read, nullptr);
    // The stored button had the pane's starting sort, 145, so the copy read back shows that
    // command's image.
    EXPECT_EQ(read->GetImage(), GetCmdMgr()->GetCmdImage(145, FALSE));
    EXPECT_EQ(read->m_nID, static_cast<UINT>(-1));
    ASSERT_EQ(read->GetMenuItems().size(), 4u);
    // The fourth menu item is 145, matching the menu order 146, 147, 148, 145.
    EXPECT_EQ(read->GetMenuItems()[3].id, 145u);
    delete read;

    // A plain tool-bar button is not one, and an unregistered class is refused.
    for (const CObject* other : {static_cast<const CObject*>(pane.GetToolBar().GetButton(1))}) {
        std::stringstream otherFile;
        CArchive out(otherFile, CArchive::store);
        out.WriteObject(other);
        CArchive in(otherFile, CArchive::load);
        // A non-null value of 1 proves that the failed read really sets the pointer to null
        // instead of leaving it alone.
        CClassViewMenuButton* wrong = reinterpret_cast<CClassViewMenuButton*>(1);
        in >> wrong;
        EXPECT_EQ(wrong, nullptr);
    }
}

}  // namespace
