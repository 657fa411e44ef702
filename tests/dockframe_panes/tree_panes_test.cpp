// The class-view and file-view panes: their sample trees, commands, sort
// choice, context menus and the layout of tool bar and tree.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "classlib/core/cmdui_internal.h"
#include "classlib/framex/context_menu_manager_internal.h"
#include "classlib/panes/pane_dc.h"
#include "classlib/wnd/cwnd_internal.h"
#include "dockframe/panes/class_view.h"
#include "dockframe/panes/file_view.h"
#include "dockframe/panes/high_color_icons.h"
#include "pane_fixture.h"

namespace {

// One collected tree item: its text, the 1-based row number of its parent, and its image index.
struct Row {
    std::string text;
    int parent;  // row number, 0 for the top level
    int image;
};

// The tree's items depth first, in insertion order, rows numbered from 1.
void Collect(const CTreeCtrl& tree, HTREEITEM item, int parent, std::vector<Row>& rows, std::vector<HTREEITEM>& items)
{
    // Each item is pushed before its children. The children get rows.size(), which is the row just
    // given to their parent, as their parent number. For example, the root is row 1, so its
    // children record parent 1.
    for (; item; item = tree.GetNextSiblingItem(item)) {
        int image = -1, selected = -1;
        tree.GetItemImage(item, image, selected);
        // Every item must use the same image whether it is selected or not, so only one image is
        // kept per row.
        EXPECT_EQ(image, selected) << tree.GetItemText(item);
        rows.push_back({tree.GetItemText(item), parent, image});
        items.push_back(item);
        Collect(tree, tree.GetChildItem(item), static_cast<int>(rows.size()), rows, items);
    }
}

class TreePaneTest : public ::testing::Test {
protected:
    // Runs before each test: it registers the context menu with resource 174 and turns high-colour
    // icons on. The image-list test changes that flag per case.
    void SetUp() override
    {
        PaneTestApp& app = PaneTestApp::Instance();
        AfxSetResourceSet(&PaneResources());
        app.GetContextMenuManager()->AddMenu("エクスプローラー", 174);
        SetPaneHighColorIcons(true);
    }

    // items is optional; when given, it receives the handles in the same order as the returned
    // rows.
    std::vector<Row> Rows(const CTreeCtrl& tree, std::vector<HTREEITEM>* items = nullptr)
    {
        std::vector<Row> rows;
        std::vector<HTREEITEM> all;
        Collect(tree, tree.GetRootItem(), 0, rows, all);
        if (items) *items = all;
        return rows;
    }

    static void CheckRows(const std::vector<Row>& rows, const std::vector<Row>& expected)
    {
        // The size assertion stops the test before the loop could index past the end of the
        // shorter vector.
        ASSERT_EQ(rows.size(), expected.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].text, expected[i].text) << "row " << i + 1;
            EXPECT_EQ(rows[i].parent, expected[i].parent) << rows[i].text;
            EXPECT_EQ(rows[i].image, expected[i].image) << rows[i].text;
        }
    }

    // Expanded rows, numbered from 1.
    static std::vector<int> ExpandedRows(const CTreeCtrl& tree, const std::vector<HTREEITEM>& items)
    {
        std::vector<int> expanded;
        for (std::size_t i = 0; i < items.size(); ++i) {
            // i + 1 keeps the numbering the same as the rows from Rows, so expected values can be
            // read off the row tables.
            if (tree.IsExpanded(items[i])) expanded.push_back(static_cast<int>(i) + 1);
        }
        return expanded;
    }

    static QPoint ScreenPointOf(const CTreeCtrl& tree, HTREEITEM item)
    {
        RECT r;
        // TRUE asks for the text rectangle only. The point is 2 pixels inside its left edge and
        // halfway down, so it lies on the item's label.
        EXPECT_TRUE(tree.GetItemRect(item, &r, TRUE));
        POINT p{r.left + 2, (r.top + r.bottom) / 2};
        tree.ClientToScreen(&p);
        return QPoint(p.x, p.y);
    }

    static void SendContextMenu(CWnd& target, CWnd& source, int x, int y)
    {
        // wParam carries the window the request came from, and lParam the packed screen point. A
        // point of (-1, -1) marks a keyboard request.
        target.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(&source), MakePointParam(x, y));
    }

    static std::vector<std::string> MenuTexts(const QMenu* menu)
    {
        std::vector<std::string> texts;
        for (const QAction* action : menu->actions()) {
            // Separators become "-" so that menu layouts can be compared as plain string lists.
            texts.push_back(action->isSeparator() ? "-" : action->text().toStdString());
        }
        return texts;
    }

    static void CloseMenus()
    {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        ProcessEvents();
    }

    PaneHost host;
};

TEST_F(TreePaneTest, ClassViewHoldsTheSampleClassTree)
{
    CClassView pane;
    ASSERT_TRUE(host.Dock(pane, 134, 0x56001440, 240, 300));
    std::vector<HTREEITEM> items;
    CheckRows(Rows(pane.GetTree(), &items),
              {{"FakeApp クラス", 0, 0},   {"CFakeAboutDlg", 1, 1},    {"CFakeAboutDlg()", 2, 3},
               {"CFakeApp", 1, 1},         {"CFakeApp()", 4, 3},       {"InitInstance()", 4, 3},
               {"OnAppAbout()", 4, 3},     {"CFakeAppDoc", 1, 1},      {"CFakeAppDoc()", 8, 4},
               {"~CFakeAppDoc()", 8, 3},   {"OnNewDocument()", 8, 3},  {"CFakeAppView", 1, 1},
               {"CFakeAppView()", 12, 4},  {"~CFakeAppView()", 12, 3}, {"GetDocument()", 12, 3},
               {"CFakeAppFrame", 1, 1},    {"CFakeAppFrame()", 16, 3}, {"~CFakeAppFrame()", 16, 3},
               {"m_wndMenuBar", 16, 6},    {"m_wndToolBar", 16, 6},    {"m_wndStatusBar", 16, 6},
               {"Globals", 1, 2},          {"theFakeApp", 22, 5}});
    // Rows 1, 12 and 22 are the root, "CFakeAppView" and "Globals"; every other folder starts
    // collapsed.
    EXPECT_EQ(ExpandedRows(pane.GetTree(), items), (std::vector<int>{1, 12, 22}));
    // The root, its six children, the three members of "CFakeAppView" and "theFakeApp".
    EXPECT_EQ(pane.GetTree().GetVisibleCount(), 11);
    EXPECT_EQ(pane.GetTree().GetItemState(items[0], TVIS_BOLD), TVIS_BOLD);
    EXPECT_EQ(pane.GetTree().GetItemState(items[1], TVIS_BOLD), 0u);
    // The tree's control id and its exact style word are compared, so any added or dropped style
    // bit fails the test.
    EXPECT_EQ(pane.GetTree().GetDlgCtrlID(), 2u);
    EXPECT_EQ(pane.GetTree().GetStyle(), 0x56000007u);
}

TEST_F(TreePaneTest, FileViewHoldsTheSampleFileTree)
{
    CFileView pane;
    ASSERT_TRUE(host.Dock(pane, 133, 0x56001440, 240, 300));
    std::vector<HTREEITEM> items;
    CheckRows(Rows(pane.GetTree(), &items),
              {{"FakeApp ファイル", 0, 0},         {"FakeApp ソース ファイル", 1, 0}, {"FakeApp.cpp", 2, 1},
               {"FakeApp.rc", 2, 1},               {"FakeAppDoc.cpp", 2, 1},          {"FakeAppView.cpp", 2, 1},
               {"MainFrm.cpp", 2, 1},              {"StdAfx.cpp", 2, 1},              {"FakeApp ヘッダー ファイル", 1, 0},
               {"FakeApp.h", 9, 2},                {"FakeAppDoc.h", 9, 2},            {"FakeAppView.h", 9, 2},
               {"Resource.h", 9, 2},               {"MainFrm.h", 9, 2},               {"StdAfx.h", 9, 2},
               {"FakeApp リソース ファイル", 1, 0}, {"FakeApp.ico", 16, 2},            {"FakeApp.rc2", 16, 2},
               {"FakeAppDoc.ico", 16, 2},          {"FakeToolbar.bmp", 16, 2}});
    // Rows 1, 2 and 9 are the root and the source and header folders; the resource folder at row
    // 16 stays collapsed.
    EXPECT_EQ(ExpandedRows(pane.GetTree(), items), (std::vector<int>{1, 2, 9}));
    // The root, its three folders, six source and six header files.
    EXPECT_EQ(pane.GetTree().GetVisibleCount(), 16);
    EXPECT_EQ(pane.GetTree().GetItemState(items[0], TVIS_BOLD), TVIS_BOLD);
    EXPECT_EQ(pane.GetTree().GetDlgCtrlID(), 4u);
    EXPECT_EQ(pane.GetTree().GetStyle(), 0x50000007u);
}

TEST_F(TreePaneTest, ImageListsFollowTheHighColourFlag)
{
    struct Case {
        bool highColour;
        UINT colourFlag;
    };
    // New panes are built in each case after its flag is set. The flags read back must be the mask
    // bit plus the case's colour depth.
    for (const Case c : {Case{true, ILC_COLOR24}, Case{false, ILC_COLOR4}}) {
        SetPaneHighColorIcons(c.highColour);
        CClassView classView;
        CFileView fileView;
        // The file view gets its own host, while the class view uses the fixture's host.
        PaneHost fileHost;
        ASSERT_TRUE(host.Dock(classView, 134, 0x56001440, 200, 200));
        ASSERT_TRUE(fileHost.Dock(fileView, 133, 0x56001440, 200, 200));
        EXPECT_EQ(classView.GetImages().GetFlags(), ILC_MASK | c.colourFlag);
        // The class view's list holds 7 images and the file view's holds 3. The highest image
        // index used in each row table above, 6 and 2, fits inside them.
        EXPECT_EQ(classView.GetImages().GetImageCount(), 7);
        EXPECT_EQ(fileView.GetImages().GetFlags(), ILC_MASK | c.colourFlag);
        EXPECT_EQ(fileView.GetImages().GetImageCount(), 3);
        // The tree's normal image list must be the pane's own list object, not a copy.
        EXPECT_EQ(classView.GetTree().GetImageList(TVSIL_NORMAL), &classView.GetImages());
    }
}

TEST_F(TreePaneTest, CommandsShowTheirMessageBoxesOrNothing)
{
    CClassView classView;
    CFileView fileView;
    PaneHost fileHost;
    ASSERT_TRUE(host.Dock(classView, 134, 0x56001440, 200, 200));
    ASSERT_TRUE(fileHost.Dock(fileView, 133, 0x56001440, 200, 200));
    struct Case {
        CWnd* pane;
        UINT command;
        std::vector<std::string> boxes;
    };
    // Each case lists the message-box texts the command must show. An empty list means the command
    // must show none at all.
    const std::vector<Case> cases = {
        {&classView, 139, {"メンバー関数の追加..."}}, {&classView, 140, {}}, {&classView, 141, {}},
        {&classView, 142, {}},                        {&classView, 143, {"新しいフォルダー..."}},
        {&fileView, 135, {"プロパティ..."}},          {&fileView, 136, {}},   {&fileView, 137, {}},
        {&fileView, 138, {}},                         {&fileView, 57635, {}}, {&fileView, 57634, {}},
        {&fileView, 57632, {}},
    };
    for (const Case& c : cases) {
        // The command id is printed on failure so the failing case can be found.
        EXPECT_EQ(MessageBoxesDuring([&] { c.pane->SendMessage(WM_COMMAND, c.command); }), c.boxes) << c.command;
    }
    // The new-folder box does not depend on the selected item.
    classView.GetTree().SelectItem(classView.GetTree().GetChildItem(classView.GetTree().GetRootItem()));
    EXPECT_EQ(MessageBoxesDuring([&] { classView.SendMessage(WM_COMMAND, 143); }),
              std::vector<std::string>{"新しいフォルダー..."});
}

TEST_F(TreePaneTest, SortChoiceMovesOnlyTheCheckMark)
{
    CClassView pane;
    ASSERT_TRUE(host.Dock(pane, 134, 0x56001440, 200, 200));
    // Runs the update handler of each sort command on a throwaway QAction. It returns the one
    // checked id, 0 when none is checked, or 1 when more than one is. For example, if 146 and 147
    // were both checked, the result would go 146, then 1.
    auto checkedSort = [&pane] {
        UINT checked = 0;
        for (UINT id = 145; id <= 148; ++id) {
            QAction action;
            CActionCmdUI ui(id, &action);
            ui.DoUpdate(&pane, FALSE);
            if (action.isChecked()) checked = checked ? 1 : id;  // 1: more than one mark
        }
        return checked;
    };
    // A snapshot taken before the sort changes: the final comparison proves that sorting only
    // moves the check mark and leaves the tree untouched.
    const std::vector<Row> before = Rows(pane.GetTree());
    EXPECT_EQ(pane.GetCurrentSort(), 145u);
    EXPECT_EQ(checkedSort(), 145u);
    // 147 is sent twice, so choosing the current sort again must leave exactly one mark.
    for (const UINT id : {147u, 147u, 146u, 148u, 145u}) {
        pane.SendMessage(WM_COMMAND, id);
        EXPECT_EQ(pane.GetCurrentSort(), id);
        EXPECT_EQ(checkedSort(), id);
    }
    CheckRows(Rows(pane.GetTree()), before);
}

TEST_F(TreePaneTest, ToolBarAboveTreeInsetByOnePixelWithShadowFrame)
{
    struct Size {
        int w, h;
    };
    // The layout is checked at two sizes, so the insets cannot hold by chance for one size.
    for (const Size s : {Size{240, 300}, Size{120, 90}}) {
        CClassView classView;
        CFileView fileView;
        PaneHost fileHost;
        ASSERT_TRUE(host.Dock(classView, 134, 0x56001440, s.w, s.h));
        ASSERT_TRUE(fileHost.Dock(fileView, 133, 0x56001440, s.w, s.h));
        struct Pane {
            CDockablePane* pane;
            CMFCToolBar* toolBar;
            CViewTree* tree;
        };
        for (const Pane p : {Pane{&classView, &classView.GetToolBar(), &classView.GetTree()},
                             Pane{&fileView, &fileView.GetToolBar(), &fileView.GetTree()}}) {
            // The tool bar's horizontal fixed height is the expected height of the bar docked at
            // the top.
            const int h = p.toolBar->CalcFixedLayout(FALSE, TRUE).cy;
            EXPECT_GT(h, 0);
            const CRect bar = WindowRectInPane(*p.toolBar, *p.pane);
            EXPECT_EQ(bar.left, 0);
            EXPECT_EQ(bar.top, 0);
            EXPECT_EQ(bar.Width(), s.w);
            EXPECT_EQ(bar.Height(), h);
            // The tree sits one pixel inside the pane on each side below the bar. For 240 by 300
            // with bar height h, the tree is at (1, h + 1), 238 wide and 298 - h tall.
            const CRect tree = WindowRectInPane(*p.tree, *p.pane);
            EXPECT_EQ(tree.left, 1);
            EXPECT_EQ(tree.top, h + 1);
            EXPECT_EQ(tree.Width(), s.w - 2);
            EXPECT_EQ(tree.Height(), s.h - h - 2);

            const QImage image = ClientWidgetOf(p.pane)->grab().toImage();
            // A COLORREF keeps red in the low byte, then green, then blue, so the channels are
            // unpacked in that order.
            const QRgb shadow = QColor(GetSysColor(COLOR_3DSHADOW) & 0xFF, (GetSysColor(COLOR_3DSHADOW) >> 8) & 0xFF,
                                       (GetSysColor(COLOR_3DSHADOW) >> 16) & 0xFF)
                                    .rgb();
            // The pixels checked are the four corners of the frame around the tree plus the
            // midpoints of its top and left edges. All lie in the one-pixel border, which must be
            // painted in the shadow colour.
            for (const QPoint corner : {QPoint(0, h), QPoint(s.w - 1, h), QPoint(0, s.h - 1), QPoint(s.w - 1, s.h - 1),
                                        QPoint(s.w / 2, h), QPoint(0, (h + s.h) / 2)}) {
                EXPECT_EQ(image.pixel(corner), shadow) << corner.x() << "," << corner.y();
            }
        }
    }
}

TEST_F(TreePaneTest, ContextMenuOverTreeSelectsTheItemUnderTheMouse)
{
    TestMainFrame frame;  // the pane menus show only under a docking main frame
    const MainWindowScope mainWindow(frame);
    CClassView classView;
    CFileView fileView;
    PaneHost fileHost;
    ASSERT_TRUE(host.Dock(classView, 134, 0x56001440, 240, 400));
    ASSERT_TRUE(fileHost.Dock(fileView, 133, 0x56001440, 240, 400));
    struct Pane {
        CDockablePane* pane;
        CViewTree* tree;
        // The class view's sort menu is found as the open popup, and the file view's menu through
        // the context menu manager.
        std::function<QMenu*()> lastMenu;
        std::vector<std::string> items;
    };
    auto* manager = static_cast<CWinAppEx*>(AfxGetApp())->GetContextMenuManager();
    const std::vector<Pane> panes = {
        {&classView, &classView.GetTree(), [] { return OpenPopupMenu(); },
         {"アルファベット順に並べ替え(&S)", "種類で並べ替え(&T)", "アクセスで並べ替え(&E)", "種類でグループ化(&Y)"}},
        {&fileView, &fileView.GetTree(), [manager] { return ContextMenuManagerInternal::LastMenu(*manager); },
         {"開く(&O)", "ファイルを開くアプリケーションの選択(&W)...", "-", "コンパイル(&C)", "-",
          "切り取り(&T)\tCtrl+X", "コピー(&C)\tCtrl+C", "削除(&R)", "-", "プロパティ(&P)..."}},
    };
    for (const Pane& p : panes) {
        CViewTree& tree = *p.tree;
        // The first two top-level items: the selection starts on the first, and the right click
        // targets the second.
        HTREEITEM first = tree.GetChildItem(tree.GetRootItem());
        HTREEITEM second = tree.GetNextSiblingItem(first);
        tree.SelectItem(first);

        // A right click on an item selects it, then the menu opens at the click.
        const QPoint onItem = ScreenPointOf(tree, second);
        SendContextMenu(*p.pane, tree, onItem.x(), onItem.y());
        EXPECT_EQ(tree.GetSelectedItem(), second);
        ASSERT_NE(p.lastMenu(), nullptr);
        EXPECT_TRUE(p.lastMenu()->isVisible());
        EXPECT_EQ(MenuTexts(p.lastMenu()), p.items);
        CloseMenus();

        // Empty tree space keeps the selection; the menu opens all the same.
        POINT below{5, WidgetOf(tree)->height() - 3};
        tree.ClientToScreen(&below);
        const QMenu* previous = p.lastMenu();
        SendContextMenu(*p.pane, tree, below.x, below.y);
        EXPECT_EQ(tree.GetSelectedItem(), second);
        // Each request builds a new menu, so a different menu object proves a menu opened.
        EXPECT_NE(p.lastMenu(), previous);
        CloseMenus();

        // The keyboard's request selects nothing and focuses the tree.
        tree.SelectItem(first);
        // Focus is moved away from the tree first, so the later focus check shows the keyboard
        // request moved it.
        ClientWidgetOf(p.pane)->setFocus();
        previous = p.lastMenu();
        // Shift+F10 asks from the keyboard as the menu key does: the pane gets (-1, -1).
        QTest::keyClick(WidgetOf(tree), Qt::Key_F10, Qt::ShiftModifier);
        EXPECT_EQ(tree.GetSelectedItem(), first);
        EXPECT_NE(p.lastMenu(), previous);
        // The tree is its window's focus widget (the window need not be the active one).
        EXPECT_EQ(WidgetOf(tree)->window()->focusWidget(), WidgetOf(tree));
        // The menu opens just under the selected item, not at the screen's corner.
        RECT r;
        // FALSE gives the full row rectangle. The menu's top-left must match that row's
        // bottom-left corner in screen coordinates.
        ASSERT_TRUE(tree.GetItemRect(first, &r, FALSE));
        POINT under{r.left, r.bottom};
        tree.ClientToScreen(&under);
        ASSERT_NE(p.lastMenu(), nullptr);
        EXPECT_EQ(p.lastMenu()->pos(), QPoint(under.x, under.y));
        CloseMenus();

        // Anywhere else in the pane: the pane's standard handling, no menu.
        previous = p.lastMenu();
        // With the pane itself as the source, the request is not for the tree, so no new menu may
        // appear.
        SendContextMenu(*p.pane, *p.pane, 3, 3);
        EXPECT_EQ(p.lastMenu(), previous);
    }
}

TEST_F(TreePaneTest, SortMenuCarriesTheCurrentChoiceAndSendsToThePane)
{
    TestMainFrame frame;  // the pane menus show only under a docking main frame
    const MainWindowScope mainWindow(frame);
    CClassView pane;
    ASSERT_TRUE(host.Dock(pane, 134, 0x56001440, 240, 300));
    // 148 is chosen before the menu opens, so its check mark must reflect the current sort.
    pane.SendMessage(WM_COMMAND, 148);
    // (-1, -1) makes this a keyboard request, so the menu opens without a mouse position.
    SendContextMenu(pane, pane.GetTree(), -1, -1);
    QMenu* menu = OpenPopupMenu();
    ASSERT_NE(menu, nullptr);
    std::vector<bool> checks;
    for (const QAction* action : menu->actions()) checks.push_back(action->isChecked());
    // Menu order 146, 147, 148, 145.
    EXPECT_EQ(checks, (std::vector<bool>{false, false, true, false}));
    // Entry 0 is 146 in the menu's order, so the pane's sort must change to 146.
    menu->actions().at(0)->trigger();
    CloseMenus();
    EXPECT_EQ(pane.GetCurrentSort(), 146u);
}

// A view tree that records the notifications it handles.
class RecordingTree : public CViewTree {
public:
    // Records each notification code, then passes it to the base class so the tree's own tooltip
    // handling still runs.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        codes.push_back(reinterpret_cast<const NMHDR*>(lParam)->code);
        return CViewTree::OnNotify(wParam, lParam, pResult);
    }
    std::vector<UINT> codes;
};

TEST_F(TreePaneTest, CutItemNamesShowTheirWholeTextInTheTooltip)
{
    RecordingTree tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT, RECT{0, 0, 120, 100},
                            &host.Wnd(), 4));
    // Too long to fit in the 120-pixel-wide tree, so the item's visible text is cut.
    const char* longName = "FakeApp リソース ファイルとその他のファイル";
    HTREEITEM cut = tree.InsertItem(longName, 0, 0);
    HTREEITEM whole = tree.InsertItem("Short", 0, 0);
    // The window is shown and events are processed so the items have real rectangles before
    // hovering.
    host.Window()->show();
    ProcessEvents();
    CToolTipCtrl* tip = tree.GetToolTips();
    ASSERT_NE(tip, nullptr);
    QWidget* viewport = static_cast<QTreeWidget*>(WidgetOf(tree))->viewport();
    auto hover = [&](HTREEITEM item) {
        RECT r;
        EXPECT_TRUE(tree.GetItemRect(item, &r, TRUE));
        const QPoint at(r.left + 4, (r.top + r.bottom) / 2);
        // A tooltip help event 4 pixels into the item's text is sent straight to the viewport, as
        // a hover would cause.
        QHelpEvent help(QEvent::ToolTip, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &help);
    };

    hover(cut);
    ASSERT_TRUE(WidgetOf(tip)->isVisible());
    EXPECT_EQ(static_cast<QLabel*>(WidgetOf(tip))->text().toStdString(), longName);
    // The tree heard of the tooltip as it showed, and raised it.
    EXPECT_EQ(tree.codes, std::vector<UINT>{TTN_SHOW});

    hover(whole);
    EXPECT_FALSE(WidgetOf(tip)->isVisible());
    // Hovering the short name hides the tip and adds no second notification.
    EXPECT_EQ(tree.codes.size(), 1u);
}

TEST_F(TreePaneTest, FocusOnThePaneGoesToTheTree)
{
    CClassView classView;
    ASSERT_TRUE(host.Dock(classView, 134, 0x56001440, 200, 200));
    // The window is activated first so it can take focus; the pane must then pass WM_SETFOCUS on
    // to its tree.
    ClientWidgetOf(classView)->window()->activateWindow();
    classView.SendMessage(WM_SETFOCUS);
    EXPECT_TRUE(WidgetOf(classView.GetTree())->hasFocus());
}

}  // namespace
