// Start-up, titles, menus of the docking-frame programs.
#include <QDialog>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

#include "classlib/core/ids.h"
#include "classlib/wnd/cwnd_internal.h"
#include "dock_fixture.h"
#include "support/window_icons.h"

namespace {

using WindowTest = DockShellTest;

// The look submenu in order, with no item for the Windows 7 look.
const std::vector<std::string> kStyleItems = {"Windows 2000(&2)",    "Office XP(&X)",       "Windows XP(&W)",
                                              "Office 2003(&3)",     "Visual Studio 200&5", "Visual Studio 200&8",
                                              "Office 2007(&7)"};

TEST_F(WindowTest, WindowsCarryTheProgramsIcons)
{
    // The main window and the application both show icon 128, so dialogs and message boxes inherit
    // it; the document window shows 130.
    EXPECT_TRUE(ShowsIcon(Window().windowIcon(), 128));
    EXPECT_TRUE(ShowsIcon(QApplication::windowIcon(), 128));  // dialogs and message boxes
    EXPECT_TRUE(ShowsIcon(WidgetOf(Frame().MDIGetActive())->windowIcon(), 130));
}

TEST_F(WindowTest, DocumentMenuAndTheFrameMenuWithoutADocument)
{
    // The About item carries the program's own name.
    const std::string about = "バージョン情報 " + Expected().name + "(&A)...";
    EXPECT_EQ(MenuBarTexts(),
              (std::vector<std::string>{"ファイル(&F)", "編集(&E)", "表示(&V)", "ウィンドウ(&W)", "ヘルプ(&H)"}));
    EXPECT_EQ(ItemTexts(OpenMenu({"ヘルプ(&H)"})), std::vector<std::string>{about});
    EXPECT_EQ(ItemTexts(OpenMenu({"編集(&E)"})),
              (std::vector<std::string>{"元に戻す(&U)\tCtrl+Z", "-", "切り取り(&T)\tCtrl+X", "コピー(&C)\tCtrl+C",
                                        "貼り付け(&P)\tCtrl+V"}));
    EXPECT_EQ(ItemTexts(OpenMenu({"ファイル(&F)"})),
              (std::vector<std::string>{"新規作成(&N)\tCtrl+N", "開く(&O)...\tCtrl+O", "閉じる(&C)",
                                        "上書き保存(&S)\tCtrl+S", "名前を付けて保存(&A)...", "-",
                                        "印刷(&P)...\tCtrl+P", "印刷プレビュー(&V)", "プリンターの設定...", "-",
                                        "最近使ったファイル", "-", "アプリケーションの終了(&X)"}));

    // Closing the only document switches to the frame's menu: Edit and Window go, and File loses
    // save and print.
    Command(ID_FILE_CLOSE);
    Settle();
    EXPECT_EQ(MenuBarTexts(), (std::vector<std::string>{"ファイル(&F)", "表示(&V)", "ヘルプ(&H)"}));
    EXPECT_EQ(ItemTexts(OpenMenu({"ヘルプ(&H)"})), std::vector<std::string>{about});
    EXPECT_EQ(ItemTexts(OpenMenu({"ファイル(&F)"})),
              (std::vector<std::string>{"新規作成(&N)\tCtrl+N", "開く(&O)...\tCtrl+O", "閉じる(&C)", "-",
                                        "プリンターの設定...", "-", "最近使ったファイル", "-",
                                        "アプリケーションの終了(&X)"}));
}

TEST_F(WindowTest, ViewMenuListsBarsAndPanesInPlaceOfThePlaceholder)
{
    const std::vector<std::string> view = ItemTexts(OpenMenu({"表示(&V)"}));
    EXPECT_EQ(view, (std::vector<std::string>{"ツール バーとドッキング ウィンドウ(&T)", "ステータス バー(&S)",
                                              "アプリケーションの外観(&A)"}));
    QMenu* bars = OpenMenu({"表示(&V)", "ツール バーとドッキング ウィンドウ(&T)"});
    ASSERT_NE(bars, nullptr);
    const std::vector<std::string> listed = ItemTexts(bars);
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed.front(), "標準");
    // The bar list replaces the menu's placeholder entry, which must not survive anywhere in the
    // list.
    EXPECT_EQ(std::count(listed.begin(), listed.end(), "<プレースホルダー>"), 0);

    // The list entry hides and shows the tool bar.
    QAction* toolBarItem = ItemWithText(bars, "標準");
    ASSERT_NE(toolBarItem, nullptr);
    EXPECT_TRUE(toolBarItem->isChecked());
    // Triggering the checked entry hides the tool bar.
    toolBarItem->trigger();
    EXPECT_FALSE(Frame().ToolBar().IsWindowVisible());
    // Reopened because the list is rebuilt each time, so the old action would not show the new
    // state.
    toolBarItem = ItemWithText(OpenMenu({"表示(&V)", "ツール バーとドッキング ウィンドウ(&T)"}), "標準");
    EXPECT_FALSE(toolBarItem->isChecked());

    EXPECT_EQ(ItemTexts(OpenMenu({"表示(&V)", "アプリケーションの外観(&A)"})), kStyleItems);
    EXPECT_EQ(ItemTexts(OpenMenu({"表示(&V)", "アプリケーションの外観(&A)", "Office 2007(&7)"})),
              (std::vector<std::string>{"ブルー スタイル(&B)", "ブラック スタイル(&L)", "シルバー スタイル(&S)",
                                        "アクア スタイル(&A)"}));
}

TEST_F(WindowTest, StatusBarItemShowsAndHidesTheStatusBar)
{
    QAction* item = ItemWithText(OpenMenu({"表示(&V)"}), "ステータス バー(&S)");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isChecked());
    Command(ID_VIEW_STATUS_BAR);
    EXPECT_FALSE(Frame().StatusBar().IsWindowVisible());
    item = ItemWithText(OpenMenu({"表示(&V)"}), "ステータス バー(&S)");
    EXPECT_FALSE(item->isChecked());
}

TEST_F(WindowTest, WindowMenuListsTheWindowsAndEndsWithTheWindowsDialogItem)
{
    // Window entries are numbered from 1 with an accelerator, followed by the document window's
    // title.
    const std::string first = "&1 " + Expected().docTitle;
    QMenu* menu = OpenMenu({"ウィンドウ(&W)"});
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(ItemTexts(menu), (std::vector<std::string>{"新しいウィンドウを開く(&N)", "-", first, "-", "ウィンドウ(&W)..."}));
    // Opening the menu again adds nothing twice.
    EXPECT_EQ(ItemTexts(OpenMenu({"ウィンドウ(&W)"})).size(), 5u);

    Command(ID_FILE_NEW);
    Settle();
    // The second document's title is the first one's with its last character replaced by 2, so
    // "X1" becomes "X2".
    const std::string second = "&2 " + Expected().docTitle.substr(0, Expected().docTitle.size() - 1) + "2";
    menu = OpenMenu({"ウィンドウ(&W)"});
    EXPECT_EQ(ItemTexts(menu),
              (std::vector<std::string>{"新しいウィンドウを開く(&N)", "-", first, second, "-", "ウィンドウ(&W)..."}));
    // The mark follows the active window, which is the newly opened one.
    EXPECT_FALSE(ItemWithText(menu, first)->isChecked());
    EXPECT_TRUE(ItemWithText(menu, second)->isChecked());

    // Choosing an entry activates its window.
    ItemWithText(menu, first)->trigger();
    Settle();
    // The triggered entry's window becomes active, and the mark moves with it.
    EXPECT_EQ(Frame().MDIGetActive(), Frame().MDIChildren()[0]);
    EXPECT_TRUE(ItemWithText(OpenMenu({"ウィンドウ(&W)"}), first)->isChecked());
}

TEST_F(WindowTest, DocumentMenuAtTheRightEndOfTheTabsListsTheDocuments)
{
    Command(ID_FILE_NEW);
    Settle();
    // The MDI client's widget is a QMdiArea in tabbed mode, with its tab bar as a direct child.
    auto* area = static_cast<QMdiArea*>(WidgetOf(Frame().GetMDIClient()));
    const auto* tabs = area->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
    auto* button = area->findChild<QToolButton*>("afx_mdi_document_menu");
    ASSERT_NE(tabs, nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    // The button is flush with the area's right edge, level with the tabs and to their right.
    EXPECT_EQ(button->geometry().right(), area->width() - 1);
    EXPECT_EQ(button->geometry().top(), tabs->geometry().top());
    EXPECT_LT(tabs->geometry().right(), button->geometry().left());

    button->click();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    const std::string second = Expected().docTitle.substr(0, Expected().docTitle.size() - 1) + "2";
    // The button's menu lists plain titles, without the numbering of the Window menu.
    EXPECT_EQ(ItemTexts(menu), (std::vector<std::string>{Expected().docTitle, second}));
    EXPECT_TRUE(ItemWithText(menu, second)->isChecked());
    ItemWithText(menu, Expected().docTitle)->trigger();
    // Closed explicitly because the item was triggered without a click that would have closed it.
    menu->close();
    Settle();
    EXPECT_EQ(Frame().MDIGetActive(), Frame().MDIChildren()[0]);
}

TEST_F(WindowTest, NewWindowNumbersTheDocumentsWindows)
{
    Command(ID_WINDOW_NEW);
    Settle();
    ASSERT_EQ(Frame().MDIChildren().size(), 2u);
    // A second window onto the same document numbers the first as ":1".
    EXPECT_EQ(Frame().MDIChildren()[0]->GetWindowText(), Expected().docTitle + ":1");
}

TEST_F(WindowTest, FileNewOpensAnotherDocumentWindow)
{
    Command(ID_FILE_NEW);
    Settle();
    ASSERT_EQ(Frame().MDIChildren().size(), 2u);
    const std::string second = Expected().docTitle.substr(0, Expected().docTitle.size() - 1) + "2";
    // The frame title shows the active document first, then the program name.
    EXPECT_EQ(Frame().GetWindowText(), second + " - " + Expected().name);
}

TEST_F(WindowTest, WindowsDialogStartsOnTheActiveWindowAndADoubleClickActivates)
{
    Command(ID_FILE_NEW);
    Command(ID_FILE_NEW);
    Settle();
    const std::vector<CMDIChildWnd*> children = Frame().MDIChildren();
    ASSERT_EQ(children.size(), 3u);
    ASSERT_EQ(Frame().MDIGetActive(), children[2]);
    // The driver runs inside the dialog's modal loop; selected guards it so it acts only once,
    // after the list exists.
    int selected = -1;
    bool closed = false;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        auto* list = dialog ? dialog->findChild<QListWidget*>() : nullptr;
        if (!list || selected >= 0) return;
        // The row the dialog started on, recorded before it is changed.
        selected = list->currentRow();
        list->setCurrentRow(0);  // as the double click's press does
        // Select then activate, like a double click's press and second click, which must activate
        // the window and close the dialog.
        emit list->itemActivated(list->item(0));
        closed = !dialog->isVisible();
        // Rejecting a dialog that didn't close itself lets the Command call return so the checks
        // run.
        if (!closed) dialog->reject();
    });
    driver.start(0);
    // Command 131 brings up the modal dialog the driver looks for and returns once it is closed.
    Command(131);
    Settle();
    // Row 2 is the third, active window.
    EXPECT_EQ(selected, 2);
    EXPECT_TRUE(closed);
    EXPECT_EQ(Frame().MDIGetActive(), children[0]);
}

TEST_F(WindowTest, ClosingTheActiveDocumentLeavesTheNextOneFillingTheTabbedArea)
{
    Command(ID_FILE_NEW);
    Command(ID_FILE_NEW);
    Settle();
    auto* area = static_cast<QMdiArea*>(WidgetOf(Frame().GetMDIClient()));
    ASSERT_EQ(area->viewMode(), QMdiArea::TabbedView);
    // Closed by the command and by the window's own close key.
    Command(ID_FILE_CLOSE);
    Settle();
    ASSERT_EQ(Frame().MDIChildren().size(), 2u);
    // After a close, the next window becomes active and stays maximised, filling the tabbed area.
    EXPECT_TRUE(area->activeSubWindow()->isMaximized());
    // Ctrl+W sent to the focused widget closes the active document window by its own key.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier);
    Settle();
    ASSERT_EQ(Frame().MDIChildren().size(), 1u);
    EXPECT_TRUE(area->activeSubWindow()->isMaximized());
}

}  // namespace
