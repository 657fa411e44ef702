#pragma once

// Qt widgets behind the class library's frames and views. Each keeps its
// window object informed: closing asks the object (WM_CLOSE, from the message
// loop) instead of closing at once, and destruction reaches WidgetDestroyed.

#include <QAbstractScrollArea>
#include <QMainWindow>
#include <QMdiSubWindow>

class CFrameWnd;
class CView;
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

class ViewWidget : public QWidget {
public:
    ViewWidget(CView* view, QWidget* parent);
    ~ViewWidget() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CView* m_view;
};

class ScrollViewWidget : public QAbstractScrollArea {
public:
    ScrollViewWidget(CView* view, QWidget* parent);
    ~ScrollViewWidget() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    CView* m_view;
};
