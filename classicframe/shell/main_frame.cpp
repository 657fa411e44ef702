/*
 * Builds and runs the main frame. PreCreateWindow sizes it, OnCreate makes the tool bar from the
 * program's buttons, the status bar and a one-second timer, OnTimer writes the clock pane, and
 * OnDestroy stops the timer. Any failure in OnCreate returns -1, which ends the window's creation.
 */
#include "classicframe/shell/main_frame.h"

#include <vector>

#include "classicframe/shell/classic_program.h"
#include "classlib/wnd/message_box.h"
#include "classlib/core/ctime.h"
#include "classlib/core/ids.h"
#include "classlib/core/wsprintf.h"
#include "classlib/wnd/window_rect.h"
#include "resources/classic/classic_ids.h"

namespace {

// There are four panes, and the last one, index 3 (kClockPane), holds the clock text.
constexpr UINT statusIndicators[] = {
    ID_SEPARATOR,
    ID_INDICATOR_KANA,
    ID_INDICATOR_CAPS,
    ID_SEPARATOR,  // the clock
};

// The tool bar: the file buttons, the program's own buttons, About.
std::vector<UINT> ToolbarButtons(const ClassicProgram& program)
{
    // For program buttons {A, ID_SEPARATOR, B} the bar is New, Open, Save, gap, A, gap, B, gap,
    // About, which makes nine entries.
    std::vector<UINT> buttons = {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_SEPARATOR};
    buttons.insert(buttons.end(), program.commandButtons.begin(), program.commandButtons.end());
    buttons.insert(buttons.end(), {ID_SEPARATOR, ID_APP_ABOUT});
    return buttons;
}

constexpr UINT_PTR kClockTimer = 1;
constexpr int kClockPane = 3;

}  // namespace

IMPLEMENT_DYNAMIC(CMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_TIMER()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    // A client rectangle of 794 x 549 at (5, 40), grown into the window rectangle with a menu; if
    // that fails, cs keeps its values.
    CRect rect(5, 40, 799, 589);
    // The styles as they stand now, before the base prepares its own.
    if (AdjustWindowRectEx(&rect, static_cast<DWORD>(cs.style), TRUE, cs.dwExStyle)) {
        cs.cx = rect.Width();
        cs.cy = rect.Height();
        cs.x = rect.left;
        cs.y = rect.top;
    }
    return CMDIFrameWnd::PreCreateWindow(cs);
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;

    const std::vector<UINT> buttons = ToolbarButtons(CurrentClassicProgram());
    // Creation, bitmap and buttons run in that order, and the first failure skips the rest.
    if (!m_toolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR) || !m_toolBar.LoadBitmap(IDR_MAINFRAME) ||
        !m_toolBar.SetButtons(buttons.data(), static_cast<int>(buttons.size()))) {
        TRACE("Failed to create toolbar\n");
        return -1;
    }
    if (!m_statusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
        !m_statusBar.SetIndicators(statusIndicators, sizeof(statusIndicators) / sizeof(UINT))) {
        TRACE("Failed to create status bar\n");
        return -1;
    }
    m_toolBar.SetBarStyle(m_toolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
    m_statusBar.SetPaneInfo(kClockPane, 0, SBPS_NORMAL, 70);
    // Docking has to be enabled on both the bar and the frame before DockControlBar places the
    // bar.
    m_toolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_toolBar);
    // A zero return means no timer was made; the frame then reports it and refuses to be created.
    if (SetTimer(kClockTimer, 1000, nullptr) == 0) {
        AfxMessageBox("タイマー作成エラー", MB_ICONEXCLAMATION | MB_OK, 0);
        return -1;
    }
    return 0;
}

// Every timer event refreshes the clock, whatever its id.
void CMainFrame::OnTimer(UINT_PTR nIDEvent)
{
    const CTime now = CTime::GetCurrentTime();
    char buffer[100];
    // Writes zero-padded 24-hour time such as 09:05:07; the buffer holds far more than these eight
    // characters.
    wsprintfA(buffer, "%02d:%02d:%02d", now.GetHour(), now.GetMinute(), now.GetSecond());
    m_statusBar.SetPaneText(kClockPane, buffer, TRUE);
    if (CurrentClassicProgram().clockPassesTimerOn) CMDIFrameWnd::OnTimer(nIDEvent);
}

void CMainFrame::OnDestroy()
{
    CMDIFrameWnd::OnDestroy();
    KillTimer(kClockTimer);
}

void CMainFrame::AssertValid() const
{
    CMDIFrameWnd::AssertValid();
}

void CMainFrame::Dump(CDumpContext& dc) const
{
    CMDIFrameWnd::Dump(dc);
}
