// Main window and document windows: place, icons, menus and accelerators.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QShortcut>

#include "classlib/core/ids.h"
#include "classlib/wnd/cwnd_internal.h"
#include "shell_fixture.h"
#include "support/menu_marks.h"
#include "support/window_icons.h"

namespace {

// The frame's client area: the window below its menu bar, in screen pixels.
QRect MainClientRect(const QMainWindow& window)
{
    // Keeps the frame's left edge and width, moves the top down by the menu bar's height and
    // shrinks the height by the same amount; a frame at (5, 20, 794, 569) with a 20-pixel menu bar
    // gives (5, 40, 794, 549).
    const QRect geometry = window.geometry();
    const int menuHeight = window.menuBar()->height();
    return QRect(geometry.x(), geometry.y() + menuHeight, geometry.width(), geometry.height() - menuHeight);
}

using WindowTest = ShellTest;

TEST_F(WindowTest, MainClientAreaIs794By549At5And40)
{
    EXPECT_EQ(MainClientRect(Window()), QRect(5, 40, 794, 549));
    // The frame must already be shown when the fixture hands it over, not only laid out.
    EXPECT_TRUE(Window().isVisible());
}

TEST_F(WindowTest, WindowsCarryTheProgramsIcons)
{
    // Both the frame's own icon and the application-wide icon must pass ShowsIcon with 128, while
    // each document window must pass it with 129.
    EXPECT_TRUE(ShowsIcon(Window().windowIcon(), 128));
    EXPECT_TRUE(ShowsIcon(QApplication::windowIcon(), 128));  // dialogs and message boxes
    // A second document window is opened and events settled first, so the loop below checks more
    // than the fixture's first child.
    Command(ID_WINDOW_NEW);
    Settle();
    for (const CMDIChildWnd* child : Frame().MDIChildren()) EXPECT_TRUE(ShowsIcon(WidgetOf(child)->windowIcon(), 129));
}

TEST_F(WindowTest, StandardDialogsSpeakJapanese)
{
    // Each translate call looks the source text up in Qt's own context for that dialog, so this
    // passes only if the fixture has installed the matching Qt translations.
    EXPECT_EQ(QCoreApplication::translate("QPrintPreviewDialog", "Print Preview").toStdString(), "印刷のプレビュー");
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Save As").toStdString(), "名前を付けて保存");
}

TEST_F(WindowTest, CheckedMenuItemsShowABareMark)
{
    EXPECT_EQ(MenuMarkFault(), "");
}

TEST_F(WindowTest, WindowMenuListsTheOpenWindowsAndArrangesThem)
{
    // With the new window there are two children, so the Window menu must end in two numbered
    // entries whose titles carry the ":1" and ":2" suffixes.
    Command(ID_WINDOW_NEW);
    Settle();
    const std::vector<std::string> items = ItemTexts(OpenMenu("ｳｨﾝﾄﾞｳ(&W)"));
    const std::string doc = Expected().docTitle;
    // Four commands, then a separator written as "-", then one "&n title" entry per open window,
    // numbered from 1.
    EXPECT_EQ(items, (std::vector<std::string>{"新しいｳｨﾝﾄﾞｳを開く(&N)", "重ねて表示(&C)", "並べて表示(&T)",
                                                "ｱｲｺﾝの整列(&A)", "-", "&1 " + doc + ":1", "&2 " + doc + ":2"}));
    // The first window entry's command must activate the first child in MDIChildren order.
    Command(AFX_IDM_FIRST_MDICHILD);
    EXPECT_EQ(Frame().MDIGetActive(), Frame().MDIChildren()[0]);

    // subs is taken after tiling and reused after cascading, so both checks compare the same two
    // subwindows.
    Command(ID_WINDOW_TILE_HORZ);
    const auto* area = static_cast<QMdiArea*>(WidgetOf(Frame().GetMDIClient()));
    const QList<QMdiSubWindow*> subs = area->subWindowList();
    EXPECT_FALSE(subs[0]->geometry().intersects(subs[1]->geometry()));
    Command(ID_WINDOW_CASCADE);
    EXPECT_NE(subs[0]->pos(), subs[1]->pos());
}

TEST_F(WindowTest, AMaximisedDocumentWindowIsNamedOnceInTheTitle)
{
    const std::string name = Expected().name;
    const std::string doc = Expected().docTitle;
    auto* sub = static_cast<QMdiSubWindow*>(WidgetOf(Frame().MDIGetActive()));
    // While the active child is maximised, the document title is shown in square brackets after
    // the program name.
    sub->showMaximized();
    Settle();
    EXPECT_EQ(Window().windowTitle().toStdString(), name + " - [" + doc + "]");
    // A window opened while the active one is maximised keeps the bracketed form, now with the new
    // window's ":2" suffix.
    Command(ID_WINDOW_NEW);
    Settle();
    EXPECT_EQ(Window().windowTitle().toStdString(), name + " - [" + doc + ":2]");
    // Restoring drops the brackets, and the title shows the plain document title without a window
    // suffix.
    static_cast<QMdiSubWindow*>(WidgetOf(Frame().MDIGetActive()))->showNormal();
    Settle();
    EXPECT_EQ(Window().windowTitle().toStdString(), name + " - " + doc);

    // Closing maximised windows leaves the program's name alone.
    static_cast<QMdiSubWindow*>(WidgetOf(Frame().MDIGetActive()))->showMaximized();
    // Closing the file closes every window of the document, and the frame title falls back to the
    // program name alone.
    Command(ID_FILE_CLOSE);
    Settle();
    EXPECT_TRUE(Frame().MDIChildren().empty());
    EXPECT_EQ(Window().windowTitle().toStdString(), name);
}

TEST_F(WindowTest, AcceleratorsSendTheirCommandsWhenEnabled)
{
    // Keys are stored under their portable text, so "Ctrl+N" matches however the platform would
    // print it; a second shortcut with the same key would replace the first in the map.
    std::map<std::string, QShortcut*> shortcuts;
    for (QShortcut* shortcut : Window().findChildren<QShortcut*>()) {
        shortcuts[shortcut->key().toString(QKeySequence::PortableText).toStdString()] = shortcut;
    }
    for (const char* key : {"Ctrl+N", "Ctrl+O", "Ctrl+S", "Ctrl+P", "Ctrl+Z", "Ctrl+X", "Ctrl+C", "Ctrl+V",
                            "Alt+Backspace", "Shift+Del", "Ctrl+Ins", "Shift+Ins", "F6", "Shift+F6"}) {
        EXPECT_EQ(shortcuts.count(key), 1u) << key;
    }
    // Emitting activated fires the shortcut without any key event; the fixture starts with one
    // child, so Ctrl+N must bring the count to two.
    emit shortcuts["Ctrl+N"]->activated();
    Settle();
    EXPECT_EQ(Frame().MDIChildren().size(), 2u);
    emit shortcuts["Ctrl+C"]->activated();  // no handler: nothing happens
    Settle();
    EXPECT_EQ(Frame().MDIChildren().size(), 2u);

    // The MDI area's own keys.
    const std::vector<CMDIChildWnd*> children = Frame().MDIChildren();
    ASSERT_EQ(shortcuts.count("Ctrl+F6"), 1u);
    ASSERT_EQ(shortcuts.count("Ctrl+Shift+F6"), 1u);
    ASSERT_EQ(shortcuts.count("Ctrl+F4"), 1u);
    // With two windows, Ctrl+F6 and Ctrl+Shift+F6 each switch to the other one, so the active
    // window alternates between children[0] and children[1].
    emit shortcuts["Ctrl+F6"]->activated();
    Settle();
    EXPECT_EQ(Frame().MDIGetActive(), children[0]);
    emit shortcuts["Ctrl+Shift+F6"]->activated();
    Settle();
    EXPECT_EQ(Frame().MDIGetActive(), children[1]);
    // Ctrl+F4 closes only the active window, children[1], and leaves children[0] as the sole
    // child.
    emit shortcuts["Ctrl+F4"]->activated();
    Settle();
    EXPECT_EQ(Frame().MDIChildren(), std::vector<CMDIChildWnd*>{children[0]});
}

}  // namespace
