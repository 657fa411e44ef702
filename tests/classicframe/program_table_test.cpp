// What differs between the three programs, checked for each one against its
// row of the table in expectations.cpp: classes, names, titles, menus, the
// document windows' size, the tool bar and the program's own graph. The shell
// itself is tested once, on pendrel.
#include <QAbstractScrollArea>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <array>
#include <map>

#include "classlib/core/ids.h"
#include "classlib/gdi/metafile_dc.h"
#include "classlib/wnd/cwnd_internal.h"
#include "shell_fixture.h"

namespace {

using ProgramTable = ShellTest;

TEST_F(ProgramTable, StartOpensOneUntitledDocument)
{
    ASSERT_EQ(Frame().MDIChildren().size(), 1u);
    ASSERT_NE(ActiveDocument(), nullptr);
    EXPECT_EQ(ActiveDocument()->GetTitle(), Expected().docTitle);
    EXPECT_TRUE(ActiveDocument()->IsKindOf(App().Program().documentClass));
    EXPECT_TRUE(ActiveView()->IsKindOf(App().Program().viewClass));

    Command(ID_FILE_NEW);
    Settle();
    EXPECT_EQ(Frame().MDIChildren().size(), 2u);
    // The second document's title is the first with its last character replaced by 2, e.g. Pendre1
    // becomes Pendre2; this relies on the first title ending in a single digit.
    std::string second = Expected().docTitle;
    second.back() = '2';
    EXPECT_EQ(ActiveDocument()->GetTitle(), second);
}

TEST_F(ProgramTable, RunTimeClassesOfTheShell)
{
    const CRuntimeClass* viewClass = App().Program().viewClass;
    const CRuntimeClass* docClass = App().Program().documentClass;
    EXPECT_EQ(viewClass->m_wSchema, 0xFFFFu);
    EXPECT_EQ(docClass->m_wSchema, 0xFFFFu);
    EXPECT_EQ(std::string(ActiveView()->GetRuntimeClass()->m_lpszClassName), viewClass->m_lpszClassName);
    EXPECT_STREQ(Frame().MDIGetActive()->GetRuntimeClass()->m_lpszClassName, "CChildFrame");
    EXPECT_STREQ(Frame().GetRuntimeClass()->m_lpszClassName, "CMainFrame");
    EXPECT_EQ(Frame().GetRuntimeClass()->CreateObject(), nullptr);  // made with new only
#ifndef NDEBUG
    // Objects made by the program record their source file.
    const AfxAllocationSource source = AfxGetAllocationSource(ActiveView());
    // The allocation record is checked only in debug builds. The file must end in the program name
    // plus _view.cpp, e.g. pendrel_view.cpp.
    ASSERT_NE(source.file, nullptr);
    EXPECT_TRUE(std::string(source.file).ends_with(Expected().name + "_view.cpp")) << source.file;
    EXPECT_GT(source.line, 0);
#endif
}

TEST_F(ProgramTable, TitlesNameDocumentAndProgram)
{
    const std::string doc = Expected().docTitle;
    EXPECT_EQ(Frame().GetWindowText(), Expected().name + " - " + doc);
    EXPECT_EQ(Frame().MDIGetActive()->GetWindowText(), doc);

    // Window New opens a second window on the same document. Once two windows show it, their
    // captions are the title followed by :1 and :2.
    Command(ID_WINDOW_NEW);
    Settle();
    const std::vector<CMDIChildWnd*> children = Frame().MDIChildren();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0]->GetWindowText(), doc + ":1");
    EXPECT_EQ(children[1]->GetWindowText(), doc + ":2");

    Command(ID_FILE_CLOSE);
    Settle();
    // Closing the file closes both windows of the document. With no child left, the main caption
    // is the program name alone, without the ' - ' and title.
    EXPECT_TRUE(Frame().MDIChildren().empty());
    EXPECT_EQ(Frame().GetWindowText(), Expected().name);
    // So is the settings file.
    const std::string settings = App().GetProfilePath();
    EXPECT_TRUE(settings.ends_with("Local AppWizard-Generated Applications/" + Expected().name + ".ini")) << settings;
}

// The wanted client rectangle is widened with a menu bar counted although a
// document window has none: the window comes out one menu-bar height taller,
// its client area reaching that much higher.
TEST_F(ProgramTable, EveryDocumentWindowHasTheFixedClientAreaAndAMenuBarsHeight)
{
    // The menu bar's size hint is the height that the child window gains above its fixed client
    // area.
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
        // Across, each child's client area runs from 5 to 639. Down, it runs from 40 minus the
        // menu-bar height to 40 plus the program's client height. For example, with a 20-pixel
        // menu bar on pendrel, top is 20 and bottom is 394.
        EXPECT_EQ(edges, (std::array<int, 4>{5, 40 - menuBar, 639, 40 + Expected().childClientHeight}));
    }
}

TEST_F(ProgramTable, TheDefaultGraphShowsWithoutScrolling)
{
    CMetaFileDC dc;
    // A metafile DC records each drawing call, so the test can read back coordinates without
    // painting.
    ActiveView()->OnDraw(&dc);
    int bottom = 0;
    for (const MetaRecord& record : dc.Records()) {
        // The lowest painted row is taken as a text's y plus 20 or a line end's y plus 1. The
        // viewport must be at least that tall, so no scrolling is needed.
        if (const auto* text = std::get_if<MetaTextOut>(&record)) bottom = std::max(bottom, text->y + 20);
        if (const auto* line = std::get_if<MetaLineTo>(&record)) bottom = std::max(bottom, line->y + 1);
    }
    const auto* area = static_cast<const QAbstractScrollArea*>(WidgetOf(ActiveView()));
    EXPECT_GE(area->viewport()->height(), bottom);
}

TEST_F(ProgramTable, DocumentMenuWhileADocumentIsOpenAndTheShortMenuWithout)
{
    std::vector<std::string> documentMenu = {"ﾌｧｲﾙ(&F)", "編集(&E)", "表示(&V)", "ｳｨﾝﾄﾞｳ(&W)"};
    // The program's own menus go after the Window menu and before Help, in the order the
    // expectations table lists them.
    documentMenu.insert(documentMenu.end(), Expected().programMenus.begin(), Expected().programMenus.end());
    documentMenu.push_back("ﾍﾙﾌﾟ(&H)");
    EXPECT_EQ(MenuBarTexts(), documentMenu);
    // With a document open, the About item has a space before (&A). The short menu's item has
    // none, so the two checks use different texts.
    EXPECT_EQ(ItemTexts(OpenMenu("ﾍﾙﾌﾟ(&H)")),
              std::vector<std::string>{"ﾊﾞｰｼﾞｮﾝ情報(" + Expected().name + ") (&A)..."});

    Command(ID_FILE_CLOSE);
    Settle();
    EXPECT_EQ(MenuBarTexts(), (std::vector<std::string>{"ﾌｧｲﾙ(&F)", "表示(&V)", "ﾍﾙﾌﾟ(&H)"}));
    EXPECT_EQ(ItemTexts(OpenMenu("ﾍﾙﾌﾟ(&H)")),
              std::vector<std::string>{"ﾊﾞｰｼﾞｮﾝ情報(" + Expected().name + ")(&A)..."});
    // The short File menu has no Save or Close. Nothing was saved in this test, so the recent-file
    // slot still shows its placeholder.
    EXPECT_EQ(ItemTexts(OpenMenu("ﾌｧｲﾙ(&F)")),
              (std::vector<std::string>{"新規作成(&N)\tCtrl+N", "開く(&O)...\tCtrl+O", "-", "ﾌﾟﾘﾝﾀの設定(&R)...", "-",
                                        "最新のﾌｧｲﾙ", "-", "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)"}));
}

TEST_F(ProgramTable, AnAccessKeyOpensTheFirstMenuThatHasIt)
{
    QMenuBar* bar = Window().menuBar();
    std::map<int, std::vector<QAction*>> byKey;  // Alt+letter -> pop-ups, in menu order
    for (QAction* action : bar->actions()) {
        const QKeySequence key = QKeySequence::mnemonic(action->text());
        // Only entries that have both a mnemonic and a pop-up are grouped. toCombined packs key
        // and modifiers into one int that can key the map. Entries keep menu-bar order, so front()
        // is the first menu with that letter.
        if (!key.isEmpty() && action->menu()) byKey[key[0].toCombined()].push_back(action);
    }
    for (const auto& [key, entries] : byKey) {
        // From the closed menu bar the key opens the first pop-up that has it, every time.
        for (int round = 0; round < 2; ++round) {
            // Each key is pressed twice, with every pop-up closed in between. The second press
            // must again open the first menu, not move on to the next menu with the same letter.
            QTest::keyClick(&Window(), QKeyCombination::fromCombined(key).key(), Qt::AltModifier);
            Settle();
            EXPECT_EQ(bar->activeAction(), entries.front()) << entries.front()->text().toStdString();
            while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
            Settle();
        }
    }
}

TEST_F(ProgramTable, AboutBoxWithAndWithoutADocument)
{
    for (int round = 0; round < 2; ++round) {
        std::string caption;
        QWidget* owner = nullptr;
        // The handler is queued before the command, so it runs inside the About box's modal loop.
        // It captures the caption and owner, then closes the box so Command returns.
        QMetaObject::invokeMethod(qApp, [&caption, &owner] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                caption = dialog->windowTitle().toStdString();
                owner = dialog->parentWidget();
                dialog->close();
            }
        }, Qt::QueuedConnection);
        Command(ID_APP_ABOUT);
        EXPECT_EQ(caption, "ﾊﾞｰｼﾞｮﾝ情報(" + Expected().name + ")");
        // Without a parent of its own a dialog belongs to the main window (centred on it).
        EXPECT_EQ(owner, WidgetOf(&Frame()));
        // The second round runs after File Close, so the About box is checked both with and
        // without an open document.
        Command(ID_FILE_CLOSE);
        Settle();
    }
}

TEST_F(ProgramTable, ButtonsTakeTheStripImagesInOrder)
{
    CToolBar& bar = Frame().ToolBar();
    // The strip holds 14 images for every program, while the numbers of entries and buttons come
    // from the table.
    EXPECT_EQ(bar.GetImageCount(), 14);
    ASSERT_EQ(bar.GetCount(), Expected().toolbarEntries);
    int buttons = 0;
    for (int i = 0; i < bar.GetCount(); ++i) {
        UINT id = 0, style = 0;
        int image = 0;
        bar.GetButtonInfo(i, id, style, image);
        // An entry with id 0 is a separator and has image -1. Every other entry takes the next
        // strip image, so its image index equals the number of buttons before it.
        if (id == 0) {
            EXPECT_EQ(image, -1) << "separator at " << i;
            continue;
        }
        EXPECT_EQ(image, buttons++) << "button at " << i;
    }
    EXPECT_EQ(buttons, Expected().toolbarButtons);
    EXPECT_EQ(bar.GetItemID(0), ID_FILE_NEW);
    EXPECT_EQ(bar.GetItemID(bar.GetCount() - 1), ID_APP_ABOUT);
    // Zoom out stands left of zoom in.
    EXPECT_EQ(bar.GetItemID(bar.GetCount() - 4), Expected().zoomOut);
    // Zoom in sits third from the end, leaving one more entry before About at the end.
    EXPECT_EQ(bar.GetItemID(bar.GetCount() - 3), Expected().zoomIn);
}

TEST_F(ProgramTable, ButtonImagesShowTheBarThroughTheirGreyBackground)
{
    auto* bar = static_cast<QToolBar*>(WidgetOf(Frame().ToolBar()));
    // The first button is File New; its icon is rendered at 16 by 15 so single pixels can be
    // checked.
    const QImage image = bar->actions()[0]->icon().pixmap(QSize(16, 15)).toImage();
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);        // the strip's grey
    EXPECT_EQ(image.pixel(3, 1), qRgb(0, 0, 0));    // the picture's black outline
}

TEST_F(ProgramTable, ToolBarDocksOnEverySideAndFloats)
{
    auto* bar = static_cast<QToolBar*>(WidgetOf(Frame().ToolBar()));
    EXPECT_EQ(Window().toolBarArea(bar), Qt::TopToolBarArea);
    EXPECT_EQ(bar->allowedAreas(), Qt::AllToolBarAreas);
    EXPECT_TRUE(bar->isFloatable());
    EXPECT_TRUE(bar->isMovable());
    const DWORD style = Frame().ToolBar().GetBarStyle();
    // Only these three bits are masked, so other style bits may also be set.
    EXPECT_EQ(style & (CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC), CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
    // The zoom-in action is found by the same third-from-last index that the tool bar uses for the
    // button.
    const QAction* zoomIn = bar->actions()[Frame().ToolBar().GetCount() - 3];
    EXPECT_EQ(zoomIn->toolTip().toStdString(), "表示拡大");
    EXPECT_EQ(zoomIn->statusTip().toStdString(), "表示を拡大します");
}

TEST_F(ProgramTable, ZoomInThenOutReturnsExactlyToOne)
{
    CClassicView* view = ActiveView();
    Command(Expected().zoomIn);
    Command(Expected().zoomOut);
    // The values are compared exactly, so one step in and one step out must land on 1.0 itself,
    // not on a product of factors near it.
    EXPECT_EQ(view->m_zoomLevel, 0);
    EXPECT_EQ(view->m_scaleX, 1.0);
    EXPECT_EQ(view->m_scaleY, 1.0);
}

}  // namespace
