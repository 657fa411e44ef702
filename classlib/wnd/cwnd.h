#pragma once

#include <memory>
#include <string>

#include "classlib/core/ccmdtarget.h"
#include "classlib/core/types.h"
#include "classlib/gdi/cfont.h"

class CFrameWnd;
class WidgetWatch;

// SetWindowPos flags: what the call leaves as it is.
constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOACTIVATE = 0x0010;

// Message-box type bits: buttons in the low nibble, icon in the next.
constexpr UINT MB_OK = 0x00;
constexpr UINT MB_OKCANCEL = 0x01;
constexpr UINT MB_ABORTRETRYIGNORE = 0x02;
constexpr UINT MB_YESNOCANCEL = 0x03;
constexpr UINT MB_YESNO = 0x04;
constexpr UINT MB_RETRYCANCEL = 0x05;
constexpr UINT MB_ICONHAND = 0x10;
constexpr UINT MB_ICONERROR = 0x10;
constexpr UINT MB_ICONQUESTION = 0x20;
constexpr UINT MB_ICONEXCLAMATION = 0x30;
constexpr UINT MB_ICONWARNING = 0x30;
constexpr UINT MB_ICONASTERISK = 0x40;
constexpr UINT MB_ICONINFORMATION = 0x40;

// A window object. The C++ object exists before and after its window: the
// window is made by the window kind's creation function and attached.
// Window messages reach the object through SendMessage and its message map.
// Inside the class library a handle is the window's widget (cwnd_internal.h).
class CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)
public:
    CWnd();
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // The attached window, or nullptr before creation and after destruction.
    HWND GetSafeHwnd() const { return m_hWnd; }
    // Attaches a window; its destruction detaches it again.
    void Attach(HWND hWnd);
    // The client area, the parent of child windows (the window itself by default).
    virtual HWND GetClientHwnd() const { return m_hWnd; }
    // The window's control id, 0 when it has none; SetDlgCtrlID returns the previous one.
    UINT GetDlgCtrlID() const { return m_nID; }
    int SetDlgCtrlID(int nID);
    // The command-update pass of the child windows: a child with a control id
    // takes its enabled state from pTarget's update handler of that id (with
    // bDisableIfNoHndler, from whether pTarget's route handles the id at all).
    void UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);

    void SetWindowText(const std::string& text);
    std::string GetWindowText() const;
    BOOL EnableWindow(BOOL enable = TRUE);
    void Invalidate(BOOL erase = TRUE);
    void UpdateWindow();
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;

    // Moves and sizes the window in its parent's client coordinates;
    // SWP_NOMOVE and SWP_NOSIZE keep either; without SWP_NOZORDER the window
    // goes to the top of its siblings.
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    // The window rectangle in screen coordinates.
    void GetWindowRect(LPRECT lpRect) const;
    // The client rectangle: origin (0, 0) and the client area's size.
    void GetClientRect(LPRECT lpRect) const;
    void ScreenToClient(POINT* lpPoint) const;
    void ScreenToClient(LPRECT lpRect) const;
    void ClientToScreen(POINT* lpPoint) const;
    // Gives the keyboard focus to the client area.
    void SetFocus();
    // The window that receives what this window reports; nullptr when none was set.
    CWnd* GetOwner() const { return m_pOwner; }
    void SetOwner(CWnd* pOwnerWnd) { m_pOwner = pOwnerWnd; }
    // The frame window at the top of the window tree (also from a floating
    // pane); nullptr when it is not a frame.
    CFrameWnd* GetTopLevelFrame() const;
    // The window copies the font, so pFont may go afterwards.
    void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
    // The font set last, nullptr before SetFont.
    CFont* GetFont() const { return m_font.get(); }
    // Destroys the widget now: WM_DESTROY reaches this object, then PostNcDestroy.
    BOOL DestroyWindow();

    // Starts timer nIDEvent (period in ms) that sends WM_TIMER to this window;
    // returns nIDEvent, or 0 when there is no window or the id is 0.
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, void* lpTimerFunc);
    BOOL KillTimer(UINT_PTR nIDEvent);

    int MessageBox(const char* text, const char* caption = nullptr, UINT type = MB_OK);

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Sends the message from the message loop, once the current event is
    // handled; dropped when the window is gone by then. FALSE without a window.
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    // Runs after the window is gone; windows that own themselves delete themselves here.
    virtual void PostNcDestroy() {}

    // Called by the class library's widgets when their widget is being destroyed.
    void WidgetDestroyed();

    // Default handlers that derived maps name as their base.
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnTimer(UINT_PTR nIDEvent);

    DECLARE_MESSAGE_MAP()

protected:
    // Creates the window on an already made one: attaches it, sends
    // WM_CREATE and destroys it again when OnCreate returns -1.
    BOOL CreateOnWindow(HWND hWnd, CREATESTRUCT& cs);
    LRESULT Default() { return 0; }

private:
    HWND m_hWnd = nullptr;
    UINT m_nID = 0;
    std::unique_ptr<WidgetWatch> m_watch;  // receives the widget's destruction; dies with this object
    CWnd* m_pOwner = nullptr;
    std::unique_ptr<CFont> m_font;
};

// The application's main window and title, nullptr without an application
// object (app_services.h).
CWnd* AfxGetMainWnd();
const char* AfxGetAppName();
