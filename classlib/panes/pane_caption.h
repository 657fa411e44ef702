#pragma once

// The caption of a dockable pane (class library only): icon and title, the
// pane-menu button, the pin of auto-hide and the close button.

#include <QWidget>

class CDockablePane;
class QDockWidget;
class QMenu;
class QToolButton;

class PaneCaption : public QWidget {
    Q_OBJECT
public:
    // The title and icon are the dock's; the buttons follow the pane's style.
    PaneCaption(CDockablePane* pane, QDockWidget* dock, QWidget* parent);

    // Redraws the buttons for the pane's current state (docked, floating, auto-hidden).
    void UpdateButtons();

    QToolButton* PinButton() const { return m_pin; }
    QToolButton* CloseButton() const { return m_close; }
    QToolButton* MenuButton() const { return m_menu; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool InPanel() const;
    void LayOutButtons();

    CDockablePane* m_pane;
    QDockWidget* m_dock;
    QToolButton* m_menu;
    QToolButton* m_pin;
    QToolButton* m_close;
};

// Fills menu with the pane's caption menu: float, dock, auto-hide, hide.
void AfxFillPaneCaptionMenu(CDockablePane& pane, QMenu& menu);
