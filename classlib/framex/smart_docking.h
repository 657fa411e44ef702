#pragma once

// Smart docking of the MDI frame-ex (class library only). While a pane is
// dragged, docking guides show where it can land: a marker at the middle of
// each edge of the frame and a diamond of five targets over the docked pane
// or client area under the mouse, with a preview of the place under the
// target the mouse is on. Dropped on a target the pane docks there; dropped
// elsewhere it floats. Qt's own dock machinery still moves the pane; only its
// docking by position is switched off during the drag (the pane's allowed
// areas are emptied and given back at the drop).

#include <QObject>
#include <QPointer>
#include <QRect>
#include <array>
#include <memory>
#include <vector>

class QDockWidget;
class QMainWindow;
class QWidget;

class SmartDockingGuides : public QObject {
    Q_OBJECT
public:
    // What a target does with the dragged pane.
    enum class Target {
        None,
        EdgeLeft, EdgeRight, EdgeTop, EdgeBottom,          // a new column or row at that side of the frame
        SiteLeft, SiteRight, SiteTop, SiteBottom, SiteTab  // beside the hovered pane, or tabbed with it
    };

    explicit SmartDockingGuides(QMainWindow* window);
    ~SmartDockingGuides() override;

    // Watches the pane's dock for drags.
    void AddDock(QDockWidget* dock);

    // The drag as the dock's events report it (the tests call these too).
    void BeginDrag(QDockWidget* dock);
    void MoveDrag(const QPoint& globalPos);
    void EndDrag(const QPoint& globalPos);

    bool IsDragging() const { return m_dragged != nullptr; }
    Target CurrentTarget() const { return m_target; }
    // The hovered docked pane (nullptr over the client area or outside both).
    QDockWidget* Site() const { return m_site; }
    // The guides and the preview while dragging.
    QWidget* Diamond() const { return m_diamond.get(); }
    QWidget* Edge(int index) const { return m_edges[index].get(); }
    QWidget* Preview() const { return m_preview; }
    // Where a target sits on the screen (its centre), for the current drag.
    QPoint TargetCentre(Target target) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place(const QPoint& globalPos);
    QRect LandingRect(Target target) const;
    void Drop(QDockWidget* dock, Target target, QDockWidget* site, const QRect& landing);
    bool Allowed(Target target) const;

    QMainWindow* m_window;
    std::vector<QDockWidget*> m_docks;
    QPointer<QDockWidget> m_dragged;
    QPointer<QDockWidget> m_site;
    bool m_overClient = false;
    int m_savedAreas = 0;
    bool m_pressOnCaption = false;
    Target m_target = Target::None;
    std::array<std::unique_ptr<QWidget>, 4> m_edges;  // top-level windows above the dragged pane
    std::unique_ptr<QWidget> m_diamond;
    QWidget* m_preview;  // a child of the main window
};
