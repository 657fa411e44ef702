#pragma once

// Qt widgets behind the dockable pane (class library only).

#include <QDockWidget>
#include <QWidget>

class CDockablePane;

// The dock widget of a pane; its destruction reaches the pane object.
class PaneDockWidget : public QDockWidget {
public:
    PaneDockWidget(CDockablePane* pane, const QString& title, QWidget* parent);
    ~PaneDockWidget() override;

private:
    CDockablePane* m_pane;
};

// The pane's client area: its size, paint, context-menu and focus events
// become the pane's window messages.
class PaneClientWidget : public QWidget {
public:
    PaneClientWidget(CDockablePane* pane, QWidget* parent);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    CDockablePane* m_pane;
};
