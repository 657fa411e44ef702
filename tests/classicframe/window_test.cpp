// Main window and document windows: places, sizes, titles and menus.
#include <QAbstractScrollArea>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QShortcut>
#include <array>

#include "classlib/core/ids.h"
#include "classlib/gdi/metafile_dc.h"
#include "shell_fixture.h"
#include "support/window_icons.h"

namespace {

// The frame's client area: the window below its menu bar, in screen pixels.
QRect MainClientRect(const QMainWindow& window)
{
    const QRect geometry = window.geometry();
    const int menuHeight = window.menuBar()->height();
    return QRect(geometry.x(), geometry.y() + menuHeight, geometry.width(), geometry.height() - menuHeight);
}

using WindowTest = ShellTest;

TEST_F(WindowTest, MainClientAreaIs794By549At5And40)
{
    EXPECT_EQ(MainClientRect(Window()), QRect(5, 40, 794, 549));
    EXPECT_TRUE(Window().isVisible());
}

// The wanted client rectangle is widened with a menu bar counted although a
// document window has none: the window comes out one menu-bar height taller,
// its client area reaching that much higher.
TEST_F(WindowTest, EveryDocumentWindowHasTheFixedClientAreaAndAMenuBarsHeight)
{
    const int menuBar = Window().menuBar()->sizeHint().height();
    ASSERT_GT(menuBar, 0);
    Command(ID_FILE_NEW);
    Command(ID_WINDOW_NEW);
    Settle();
    const std::vector<CMDIChildWnd*> children = Frame().MDIChildren();
    ASSERT_EQ(children.size(), 3u);
    for (const CMDIChildWnd* child : children) {
        const CRect client = child->GetClientRectInMDIClient();
        const std::array<int, 4> edges{client.left, client.top, client.right, client.bottom};
        EXPECT_EQ(edges, (std::array<int, 4>{5, 40 - menuBar, 639, 40 + Expected().childClientHeight}));
    }
}

TEST_F(WindowTest, TheDefaultGraphShowsWithoutScrolling)
{
    CMetaFileDC dc;
    ActiveView()->OnDraw(&dc);
    int bottom = 0;
    for (const MetaRecord& record : dc.Records()) {
        if (const auto* text = std::get_if<MetaTextOut>(&record)) bottom = std::max(bottom, text->y + 20);
        if (const auto* line = std::get_if<MetaLineTo>(&record)) bottom = std::max(bottom, line->y + 1);
    }
    const auto* area = static_cast<const QAbstractScrollArea*>(ActiveView()->GetWidget());
    EXPECT_GE(area->viewport()->height(), bottom);
}

TEST_F(WindowTest, WindowsCarryTheProgramsIcons)
{
    EXPECT_TRUE(ShowsIcon(Window().windowIcon(), 128));
    EXPECT_TRUE(ShowsIcon(QApplication::windowIcon(), 128));  // dialogs and message boxes
    Command(ID_WINDOW_NEW);
    Settle();
    for (const CMDIChildWnd* child : Frame().MDIChildren()) EXPECT_TRUE(ShowsIcon(child->GetWidget()->windowIcon(), 129));
}

TEST_F(WindowTest, StandardDialogsSpeakJapanese)
{
    EXPECT_EQ(QCoreApplication::translate("QPrintPreviewDialog", "Print Preview").toStdString(), "印刷のプレビュー");
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Save As").toStdString(), "名前を付けて保存");
}

TEST_F(WindowTest, TitlesNameDocumentAndProgram)
{
    const std::string doc = Expected().docTitle;
    EXPECT_EQ(Frame().GetWindowText(), doc + " - " + Expected().name);
    EXPECT_EQ(Frame().MDIGetActive()->GetWindowText(), doc);

    Command(ID_WINDOW_NEW);
    Settle();
    const std::vector<CMDIChildWnd*> children = Frame().MDIChildren();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0]->GetWindowText(), doc + ":1");
    EXPECT_EQ(children[1]->GetWindowText(), doc + ":2");

    Command(ID_FILE_CLOSE);
    Settle();
    EXPECT_TRUE(Frame().MDIChildren().empty());
    EXPECT_EQ(Frame().GetWindowText(), Expected().name);
}

TEST_F(WindowTest, DocumentMenuWhileADocumentIsOpenAndTheShortMenuWithout)
{
    std::vector<std::string> documentMenu = {"ﾌｧｲﾙ(&F)", "編集(&E)", "表示(&V)", "ｳｨﾝﾄﾞｳ(&W)"};
    documentMenu.insert(documentMenu.end(), Expected().programMenus.begin(), Expected().programMenus.end());
    documentMenu.push_back("ﾍﾙﾌﾟ(&H)");
    EXPECT_EQ(MenuBarTexts(), documentMenu);
    EXPECT_EQ(ItemTexts(OpenMenu("ﾍﾙﾌﾟ(&H)")),
              std::vector<std::string>{"ﾊﾞｰｼﾞｮﾝ情報(" + Expected().name + ") (&A)..."});

    Command(ID_FILE_CLOSE);
    Settle();
    EXPECT_EQ(MenuBarTexts(), (std::vector<std::string>{"ﾌｧｲﾙ(&F)", "表示(&V)", "ﾍﾙﾌﾟ(&H)"}));
    EXPECT_EQ(ItemTexts(OpenMenu("ﾍﾙﾌﾟ(&H)")),
              std::vector<std::string>{"ﾊﾞｰｼﾞｮﾝ情報(" + Expected().name + ")(&A)..."});
    EXPECT_EQ(ItemTexts(OpenMenu("ﾌｧｲﾙ(&F)")),
              (std::vector<std::string>{"新規作成(&N)\tCtrl+N", "開く(&O)...\tCtrl+O", "-", "ﾌﾟﾘﾝﾀの設定(&R)...", "-",
                                        "最新のﾌｧｲﾙ", "-", "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)"}));
}

TEST_F(WindowTest, WindowMenuListsTheOpenWindowsAndArrangesThem)
{
    Command(ID_WINDOW_NEW);
    Settle();
    const std::vector<std::string> items = ItemTexts(OpenMenu("ｳｨﾝﾄﾞｳ(&W)"));
    const std::string doc = Expected().docTitle;
    EXPECT_EQ(items, (std::vector<std::string>{"新しいｳｨﾝﾄﾞｳを開く(&N)", "重ねて表示(&C)", "並べて表示(&T)",
                                                "ｱｲｺﾝの整列(&A)", "-", "&1 " + doc + ":1", "&2 " + doc + ":2"}));
    Command(AFX_IDM_FIRST_MDICHILD);
    EXPECT_EQ(Frame().MDIGetActive(), Frame().MDIChildren()[0]);

    Command(ID_WINDOW_TILE_HORZ);
    const auto* area = static_cast<QMdiArea*>(Frame().GetMDIClient());
    const QList<QMdiSubWindow*> subs = area->subWindowList();
    EXPECT_FALSE(subs[0]->geometry().intersects(subs[1]->geometry()));
    Command(ID_WINDOW_CASCADE);
    EXPECT_NE(subs[0]->pos(), subs[1]->pos());
}

TEST_F(WindowTest, AcceleratorsSendTheirCommandsWhenEnabled)
{
    std::map<std::string, QShortcut*> shortcuts;
    for (QShortcut* shortcut : Window().findChildren<QShortcut*>()) {
        shortcuts[shortcut->key().toString(QKeySequence::PortableText).toStdString()] = shortcut;
    }
    for (const char* key : {"Ctrl+N", "Ctrl+O", "Ctrl+S", "Ctrl+P", "Ctrl+Z", "Ctrl+X", "Ctrl+C", "Ctrl+V",
                            "Alt+Backspace", "Shift+Del", "Ctrl+Ins", "Shift+Ins", "F6", "Shift+F6"}) {
        EXPECT_EQ(shortcuts.count(key), 1u) << key;
    }
    emit shortcuts["Ctrl+N"]->activated();
    Settle();
    EXPECT_EQ(Frame().MDIChildren().size(), 2u);
    emit shortcuts["Ctrl+C"]->activated();  // no handler: nothing happens
    Settle();
    EXPECT_EQ(Frame().MDIChildren().size(), 2u);
}

}  // namespace
