#pragma once

// Qt widgets behind the class library's frames. Each keeps its
// window object informed: closing asks the object (WM_CLOSE, from the message
// loop) instead of closing at once, and destruction reaches WidgetDestroyed.

#include <QMainWindow>
#include <QMdiSubWindow>

class CFrameWnd;
class CWnd;

// Posts WM_CLOSE to the window object from the message loop.
void AfxPostClose(QWidget* widget, CWnd* wnd);

class FrameMainWindow : public QMainWindow {
public:
    explicit FrameMainWindow(CFrameWnd* wnd);
    ~FrameMainWindow() override;
    CFrameWnd* Wnd() const { return m_wnd; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CFrameWnd* m_wnd;
};

class MdiChildWindow : public QMdiSubWindow {
public:
    explicit MdiChildWindow(CFrameWnd* wnd);
    ~MdiChildWindow() override;
    CFrameWnd* Wnd() const { return m_wnd; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CFrameWnd* m_wnd;
};
