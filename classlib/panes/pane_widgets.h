#pragma once

// Qt widgets behind the dockable pane (class library only).

#include <QDockWidget>
#include <QWidget>

class CDockablePane;
class QPainter;

class PaneCaption;

// The dock widget of a pane; its destruction reaches the pane object. Its
// caption is the pane's own (PaneCaption). Auto-hide is the frame's: the
// dock asks for it with the signals below, and the frame marks the dock
// with SetAutoHidden while the pane is collapsed to its side bar.
class PaneDockWidget : public QDockWidget {
    Q_OBJECT
public:
    PaneDockWidget(CDockablePane* pane, const QString& title, QWidget* parent);
    ~PaneDockWidget() override;

    CDockablePane* Pane() const { return m_pane; }
    PaneCaption* Caption() const { return m_caption; }

    bool IsAutoHidden() const { return m_autoHidden; }
    void SetAutoHidden(bool autoHidden);
    // Whether the frame offers auto-hide at the dock's current side.
    bool AutoHideAllowed() const { return m_autoHideAllowed; }
    void SetAutoHideAllowed(bool allowed);

signals:
    void autoHideRequested(bool autoHide);
    // ShowPane on an auto-hidden pane: its tab is shown or hidden.
    void autoHideShowRequested(bool show);

private:
    CDockablePane* m_pane;
    PaneCaption* m_caption;
    bool m_autoHidden = false;
    bool m_autoHideAllowed = false;
};

// The pane's client area: its size, paint, context-menu and focus events
// become the pane's window messages.
class PaneClientWidget : public QWidget {
public:
    PaneClientWidget(CDockablePane* pane, QWidget* parent);

    // The painter of this area while the pane handles WM_PAINT, else nullptr.
    QPainter* PaintPainter() const { return m_painter; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    CDockablePane* m_pane;
    QPainter* m_painter = nullptr;
};

// The dock window of a pane, nullptr for no pane or before its creation.
PaneDockWidget* DockWidgetOf(const CDockablePane* pane);
