/*
 * Builds the shared test application, an in-memory resource set, and a main window that hosts one
 * dockable pane at a time. It also provides helpers that run the Qt event loop and capture modal
 * message boxes or the open pop-up menu. PaneResources builds its menus, strings, image strips and
 * tool bars once and returns the same set every time after that. PaneHost wraps a QMainWindow as
 * the CWnd parent that a pane is created under, then docks, floats and sizes the pane.
 * MessageBoxesDuring depends on a zero-interval QTimer that fires inside the modal loop an action
 * starts.
 */
#include "pane_fixture.h"

#include <QApplication>
#include <QMenu>
#include <QDockWidget>
#include <QMessageBox>
#include <QTimer>
#include <deque>

#include "classlib/res/resource_building.h"
#include "classlib/panes/pane_widgets.h"
#include "classlib/wnd/cwnd_internal.h"

PaneTestApp::PaneTestApp() : CWinAppEx(TRUE, "panes")
{
    // The context-menu manager is set up while the application is being constructed, so it already
    // exists when any pane is created.
    InitContextMenuManager();
}

PaneTestApp& PaneTestApp::Instance()
{
    // Built on the first call and kept until the program ends, so every caller gets the same
    // application object.
    static PaneTestApp app;
    return app;
}

namespace {

// An XPM strip of `count` images of 16-pixel width, each with one image
// pixel of its own colour at (index, index) on the mask colour.
class XpmStrip {
public:
    // The header line gives width, height, two colours and one character per pixel. The colour
    // lines map m to the mask colour and k to black. In row y, every column with x % 16 == y is k,
    // so each 16-wide slice gets its own diagonal. For example, XpmStrip(32, 16, ...) puts k at x
    // 3 and 19 in row 3. With a height of 15 the diagonal stops at row 14.
    XpmStrip(int width, int height, const char* maskColour)
    {
        m_lines.push_back(std::to_string(width) + " " + std::to_string(height) + " 2 1");
        m_lines.push_back(std::string("m c ") + maskColour);
        m_lines.push_back("k c #000000");
        for (int y = 0; y < height; ++y) {
            std::string row(static_cast<std::size_t>(width), 'm');
            for (int x = 0; x < width; ++x) {
                if (x % 16 == y) row[static_cast<std::size_t>(x)] = 'k';
            }
            m_lines.push_back(row);
        }
        // The pointers are taken only after every line is in place, and they point into m_lines,
        // so they stay usable only while this strip lives.
        for (const std::string& line : m_lines) m_pointers.push_back(line.c_str());
    }
    const std::vector<const char*>& Pointers() const { return m_pointers; }

private:
    std::deque<std::string> m_lines;
    std::vector<const char*> m_pointers;
};

MenuResource PopupMenu(unsigned id, const char* title, std::vector<MenuItem> items)
{
    return {id, {MenuPopup(title, std::move(items))}};
}

ResourceSet MakeResources()
{
    // These are static so the strips, and the pointers copied into the set, outlive the returned
    // ResourceSet. Each width is a multiple of 16 with one slice per image: 16, 32 and 64 give 1,
    // 2 and 4 images, which matches the 1, 2 and 4 buttons of the tool bars below.
    static const XpmStrip toolbar16(16, 16, "#C0C0C0");
    static const XpmStrip toolbar32(32, 16, "#FF00FF");
    static const XpmStrip toolbar64(64, 16, "#C0C0C0");
    static const XpmStrip classTree(112, 15, "#FF0000");
    static const XpmStrip fileTree(48, 15, "#FF00FF");
    ResourceSet set;
    set.programName = "panes";
    set.menus.push_back(PopupMenu(173, "並べ替え",
                                  {MenuCommand(146, "アルファベット順に並べ替え(&S)"),
                                   MenuCommand(147, "種類で並べ替え(&T)"), MenuCommand(148, "アクセスで並べ替え(&E)"),
                                   MenuCommand(145, "種類でグループ化(&Y)")}));
    set.menus.push_back(PopupMenu(174, "エクスプローラー",
                                  {MenuCommand(136, "開く(&O)"),
                                   MenuCommand(137, "ファイルを開くアプリケーションの選択(&W)..."), MenuSeparator(),
                                   MenuCommand(138, "コンパイル(&C)"), MenuSeparator(),
                                   MenuCommand(57635, "切り取り(&T)\tCtrl+X"), MenuCommand(57634, "コピー(&C)\tCtrl+C"),
                                   MenuCommand(57632, "削除(&R)"), MenuSeparator(),
                                   MenuCommand(135, "プロパティ(&P)...")}));
    set.menus.push_back(PopupMenu(182, "ポップアップ",
                                  {MenuCommand(57634, "コピー(&C)"), MenuCommand(57632, "クリア(&C)"), MenuSeparator(),
                                   MenuCommand(149, "非表示(&H)")}));
    set.strings = {{300, "ビルド"}, {301, "デバッグ"}, {302, "検索"}};
    // Each strip is listed under two ids, so both ids of a pair resolve to the same image data.
    set.bitmaps = {{169, toolbar16.Pointers()}, {170, toolbar16.Pointers()}, {171, toolbar32.Pointers()},
                   {172, toolbar32.Pointers()}, {175, fileTree.Pointers()},  {176, fileTree.Pointers()},
                   {177, classTree.Pointers()}, {178, classTree.Pointers()}, {183, toolbar64.Pointers()},
                   {184, toolbar64.Pointers()}};
    // Each entry names two bitmap ids from the list above, then the command ids of its buttons in
    // order. For 183 and 184 the buttons are 154, 151, 152 and 153, so button 1 is 151.
    set.toolbars = {{169, 170, {135}}, {171, 172, {144, 143}}, {183, 184, {154, 151, 152, 153}}};
    return set;
}

}  // namespace

const ResourceSet& PaneResources()
{
    // Built on the first call. Every caller gets a reference to the same set, which lives as long
    // as the program.
    static const ResourceSet set = MakeResources();
    return set;
}

PaneHost::PaneHost() : m_window(new QMainWindow)
{
    m_window->setCentralWidget(new QWidget);
    // Wrapping the Qt window in m_wnd lets panes be created with it as their parent CWnd.
    m_wnd.Attach(HwndOf(m_window));
}

PaneHost::~PaneHost() = default;

bool PaneHost::Dock(CDockablePane& pane, UINT nID, DWORD dwStyle, int cx, int cy)
{
    // The 200 x 200 rectangle is only the creation size; the size the caller asks for is applied
    // further down. If Create fails, the method returns before anything is docked or shown.
    if (!pane.Create("pane", &m_wnd, RECT{0, 0, 200, 200}, TRUE, nID, dwStyle, AFX_CBRS_REGULAR_TABS,
                     AFX_DEFAULT_DOCKING_PANE_STYLE)) {
        return false;
    }
    m_window->addDockWidget(Qt::LeftDockWidgetArea, DockWidgetOf(&pane));
    m_window->show();
    // The client area is sized directly, so that its size is exactly the one asked for.
    DockWidgetOf(&pane)->setFloating(true);
    ClientWidgetOf(pane)->setFixedSize(cx, cy);
    // Lets the show, float and resize requests take effect, so callers measure the final geometry.
    ProcessEvents();
    return true;
}

std::vector<std::string> MessageBoxesDuring(const std::function<void()>& action)
{
    std::vector<std::string> texts;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&texts] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            texts.push_back(box->text().toStdString());
            box->accept();
        }
    });
    // A zero-interval timer fires on every pass of whichever event loop is running, including the
    // modal loop a message box starts inside action(). Each box is therefore read and accepted
    // there, which lets action() return.
    poll.start(0);
    action();
    // One more round of events catches a box that appears only after action() returns. If no box
    // appears at all, the list comes back empty.
    ProcessEvents();
    return texts;
}

void ProcessEvents()
{
    // Three passes are run, so work posted during one pass still gets handled by a later one.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

QMenu* OpenPopupMenu()
{
    // Null when no pop-up is active, and also when the active pop-up is not a QMenu.
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}
