// The menu bar as a dockable bar: its place at the first start, a move kept
// with the layout, and its pop-ups opened by mouse and keyboard.
#include <QCursor>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "classlib/core/ids.h"
#include "classlib/framex/menu_bar_host.h"
#include "classlib/wnd/cwnd_internal.h"
#include "dock_fixture.h"

namespace {

class MenuBarTest : public DockShellTest {
protected:
    MenuBarHost& Bar() { return *dynamic_cast<MenuBarHost*>(WidgetOf(Frame().MenuBar())); }
    QMenu* Menu(const std::string& title) const { return OpenMenu({title}); }
    static QWidget* Popup() { return QApplication::activePopupWidget(); }
    static std::string Active(QWidget* popup)
    {
        auto* menu = qobject_cast<QMenu*>(popup);
        return menu && menu->activeAction() ? menu->activeAction()->text().toStdString() : std::string();
    }
    std::vector<std::string> ButtonTexts()
    {
        std::vector<std::string> texts;
        for (int i = 0; Bar().Button(i); ++i) {
            if (Bar().Button(i)->isVisible()) texts.push_back(Bar().Button(i)->text().toStdString());
        }
        return texts;
    }
    void Key(QWidget* to, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(to ? to : &Window(), key, modifiers);
    }
};

TEST_F(MenuBarTest, FirstStartShowsTheMenusAsAMovableBarOnTheTopRow)
{
    EXPECT_EQ(Frame().MenuBar().GetDlgCtrlID(), 59398u);
    EXPECT_EQ(Frame().MenuBar().GetPaneStyle(), 0x2808u | 0x04u | 0x10u | 0x20u);
    MenuBarHost& bar = Bar();
    EXPECT_TRUE(bar.isMovable());
    EXPECT_TRUE(bar.isFloatable());
    EXPECT_EQ(bar.allowedAreas(), Qt::AllToolBarAreas);
    EXPECT_EQ(Window().toolBarArea(&bar), Qt::TopToolBarArea);
    EXPECT_FALSE(bar.isFloating());
    EXPECT_TRUE(bar.isVisible());
    // The frame's menus, shown once: by this bar only, which follows the
    // frame's change of menu when the last document closes.
    EXPECT_EQ(MenuBarTexts().size(), 5u);
    EXPECT_EQ(ButtonTexts(), MenuBarTexts());
    EXPECT_FALSE(Window().menuBar()->isVisible());
    Command(ID_FILE_CLOSE);
    Settle();
    EXPECT_EQ(MenuBarTexts().size(), 3u);
    EXPECT_EQ(ButtonTexts(), MenuBarTexts());
    // The tool bar on the row below.
    auto* toolBar = static_cast<QToolBar*>(WidgetOf(Frame().ToolBar()));
    EXPECT_GE(toolBar->geometry().top(), bar.geometry().bottom());
}

TEST_F(MenuBarTest, MovedToTheLeftItStandsUpOpensSidewaysAndIsKeptAcrossARestart)
{
    Window().addToolBar(Qt::LeftToolBarArea, &Bar());
    Settle();
    EXPECT_EQ(Bar().orientation(), Qt::Vertical);
    EXPECT_GT(Bar().Button(1)->y(), Bar().Button(0)->y());
    Restart();
    MenuBarHost& bar = Bar();
    EXPECT_EQ(Window().toolBarArea(&bar), Qt::LeftToolBarArea);
    EXPECT_EQ(bar.orientation(), Qt::Vertical);

    bar.Open(1, false);
    QWidget* popup = Popup();
    ASSERT_EQ(popup, Menu(MenuBarTexts()[1]));
    const QToolButton* button = bar.Button(1);
    EXPECT_GT(popup->geometry().left(), button->mapToGlobal(button->rect().topRight()).x());
    popup->close();
}

TEST_F(MenuBarTest, KeysAndThePointerOpenThePopupsWhoseItemsSendTheirCommands)
{
    Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    const std::vector<std::string> titles = MenuBarTexts();
    ASSERT_EQ(titles.size(), 5u);

    // F10 selects the first entry; Down opens it with its first item;
    // Left and Right go round the bar.
    Key(nullptr, Qt::Key_F10);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(Bar().SelectedIndex(), 0);
    Key(nullptr, Qt::Key_Down);
    EXPECT_EQ(Bar().SelectedIndex(), -1);
    EXPECT_EQ(Popup(), Menu(titles[0]));
    EXPECT_EQ(Active(Popup()), "新規作成(&N)\tCtrl+N");
    for (const auto& [key, index] : std::vector<std::pair<Qt::Key, int>>{
             {Qt::Key_Right, 1}, {Qt::Key_Left, 0}, {Qt::Key_Left, 4}, {Qt::Key_Right, 0}}) {
        Key(Popup(), key);
        EXPECT_EQ(Popup(), Menu(titles[static_cast<std::size_t>(index)])) << index;
        EXPECT_TRUE(Bar().Button(index)->isDown()) << index;
    }
    // Escape goes back to the entry, selected; a second one leaves the bar.
    Key(Popup(), Qt::Key_Escape);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_FALSE(Bar().Button(0)->isDown());
    EXPECT_EQ(Bar().SelectedIndex(), 0);
    Key(nullptr, Qt::Key_Escape);
    EXPECT_EQ(Bar().SelectedIndex(), -1);
    // Alt alone selects the first entry too; Right, then an entry's letter opens that entry.
    Key(nullptr, Qt::Key_Alt);
    EXPECT_EQ(Bar().SelectedIndex(), 0);
    Key(nullptr, Qt::Key_Right);
    EXPECT_EQ(Bar().SelectedIndex(), 1);
    Key(nullptr, Qt::Key_H);
    EXPECT_EQ(Popup(), Menu(titles[4]));
    Key(Popup(), Qt::Key_Escape);
    Key(nullptr, Qt::Key_Alt);
    EXPECT_EQ(Bar().SelectedIndex(), -1);
    EXPECT_EQ(Popup(), nullptr);

    // A press opens an entry's menu; pointing at another entry opens that one instead.
    QTest::mousePress(Bar().Button(2), Qt::LeftButton);
    EXPECT_EQ(Popup(), Menu(titles[2]));
    // (The open pop-up has the pointer: moves over the bar reach it.)
    const QPoint over = Bar().Button(3)->mapToGlobal(Bar().Button(3)->rect().center());
    QMouseEvent move(QEvent::MouseMove, QPointF(Popup()->mapFromGlobal(over)), QPointF(over), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Popup(), &move);
    EXPECT_EQ(Popup(), Menu(titles[3]));
    Key(Popup(), Qt::Key_Escape);

    // Alt+V: the View menu with its first item, a sub-menu, highlighted but not opened.
    Key(nullptr, Qt::Key_V, Qt::AltModifier);
    Settle();
    EXPECT_EQ(Popup(), Menu(titles[2]));
    EXPECT_EQ(Active(Popup()), "ツール バーとドッキング ウィンドウ(&T)");
    Key(Popup(), Qt::Key_Escape);

    // Alt with the Help menu's letter, then its first item: the about box.
    Key(nullptr, Qt::Key_H, Qt::AltModifier);
    ASSERT_EQ(Popup(), Menu(titles[4]));
    std::string about;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&about] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            about = box->windowTitle().toStdString();
            box->close();
        }
    });
    closer.start(10);
    Key(Popup(), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&about] { return !about.empty(); }));
    EXPECT_EQ(about, "バージョン情報 " + Expected().name);
}

TEST_F(MenuBarTest, AnEntryIsNoLongerUnderTheMouseOnceItsPopupAndTheDialogFromItAreGone)
{
    QToolButton* help = Bar().Button(4);
    const auto pointAt = [](const QWidget* widget, const QPoint& at) {
        QCursor::setPos(widget->mapToGlobal(at));
        QCoreApplication::processEvents();
    };
    pointAt(help, help->rect().center());
    ASSERT_TRUE(help->underMouse());
    QTest::mousePress(help, Qt::LeftButton, {}, help->rect().center());
    auto* popup = qobject_cast<QMenu*>(Popup());
    ASSERT_NE(popup, nullptr);
    const QPoint onAbout = popup->actionGeometry(popup->actions().at(0)).center();
    pointAt(popup, onAbout);
    // The pop-up has the pointer. X11 reports no leave for the entry, so Qt still
    // counts it under the mouse; the offscreen platform reports one, so that state is set here.
    help->setAttribute(Qt::WA_UnderMouse, true);
    bool shown = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&shown] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            shown = true;
            box->close();
        }
    });
    closer.start(10);
    QTest::mouseClick(popup, Qt::LeftButton, {}, onAbout);
    ASSERT_TRUE(QTest::qWaitFor([&shown] { return shown; }));
    Settle();
    EXPECT_FALSE(help->underMouse());

    // A pop-up closed with the pointer back on its entry leaves the entry under the mouse.
    QTest::mousePress(help, Qt::LeftButton, {}, help->rect().center());
    ASSERT_NE(Popup(), nullptr);
    pointAt(help, help->rect().center());
    help->setAttribute(Qt::WA_UnderMouse, true);
    Key(Popup(), Qt::Key_Escape);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_TRUE(help->underMouse());
}

TEST_F(MenuBarTest, TheItemUnderThePointerPromptsInTheStatusBar)
{
    Bar().Open(0, false);
    auto* menu = qobject_cast<QMenu*>(Popup());
    ASSERT_NE(menu, nullptr);
    menu->setActiveAction(ItemWithText(menu, "上書き保存(&S)\tCtrl+S"));
    EXPECT_EQ(Window().statusBar()->currentMessage().toStdString(), "作業中のドキュメントを上書きして保存します。");
    menu->close();
}

}  // namespace
