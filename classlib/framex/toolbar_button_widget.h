#pragma once

// The widget of a tool-bar button that draws itself through its button
// object's OnDraw; a menu button drops down its menu. Internal to the class
// library.

#include <QToolButton>

class CMFCToolBar;
class CMFCToolBarButton;
class CMFCToolBarImages;

class ToolBarButtonWidget : public QToolButton {
public:
    // images: what OnDraw is given (the tool bar's own images); both it and
    // the button outlive the widget.
    ToolBarButtonWidget(CMFCToolBar* bar, CMFCToolBarButton* button, CMFCToolBarImages* images, QWidget* parent);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CMFCToolBarButton* m_button;
    CMFCToolBarImages* m_images;
};
