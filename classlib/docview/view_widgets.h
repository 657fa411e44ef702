#pragma once

// Qt widgets behind the class library's views: painting calls the view's
// paint path, destruction reaches WidgetDestroyed.

#include <QAbstractScrollArea>
#include <QWidget>

class CView;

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
    void wheelEvent(QWheelEvent* event) override;

private:
    CView* m_view;
};
