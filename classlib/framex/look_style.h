#pragma once

// The Qt styles behind the visual managers (class library only): one proxy
// style per family of looks, each drawing the tool bars, menu highlights, pane
// captions and tabs in its own way over a Qt base style, with the look's palette.
#include <QColor>
#include <QPalette>
#include "classlib/frame/menu_mark_style.h"
#include "classlib/framex/visual_manager.h"

using LookFamily = CMFCVisualManager::Family;

struct LookColors {
    QColor face;           // windows, bars and buttons
    QColor text;           // on the face
    QColor base;           // edit fields, lists and trees
    QColor baseText;       // on the base
    QColor highlight;      // selected items and menu items under the mouse
    QColor highlightText;  // on the highlight
    QColor accent;         // borders of highlights, lines under bars
    QColor caption;        // pane captions, from the top (or left) ...
    QColor captionEnd;     // ... to the bottom (or right)
    QColor captionText;
};

// WCAG contrast ratio of two colours, 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);
// `preferred` when it reaches 4.5 : 1 on `background`, else black or white,
// whichever stands out more.
QColor ReadableOn(const QColor& background, const QColor& preferred);
// `a` moved toward `b` by `amount` (0 to 1).
QColor Mix(const QColor& a, const QColor& b, double amount);

// Every role of every colour group; disabled text is greyed toward its background.
QPalette LookPalette(const LookColors& colors);

class LookStyle : public MenuMarkStyle {
public:
    // bEtched: greyed text drawn engraved, with a light shadow.
    LookStyle(QStyle* base, const LookColors& colors, bool bEtched = false);

    QPalette standardPalette() const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    QPixmap generatedIconPixmap(QIcon::Mode iconMode, const QPixmap& pixmap, const QStyleOption* option) const override;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

protected:
    // Each family's own drawing; the rectangles are in the painter's coordinates.
    virtual void DrawBarBackground(QPainter* painter, const QRect& rect, bool horizontal) const = 0;
    virtual void DrawMenuHighlight(QPainter* painter, const QRect& rect) const = 0;
    virtual void DrawCaption(QPainter* painter, const QRect& rect) const = 0;
    // The strip under the images at the left of a pop-up menu; none by default.
    virtual void DrawMenuGutter(QPainter*, const QRect&) const {}
    // A tab whose open side is at the bottom of `rect`. False: the base style draws it.
    virtual bool DrawTab(QPainter* painter, const QRect& rect, bool selected) const = 0;

    const LookColors m_colors;
    const QPalette m_palette;
    const bool m_bEtched;
};

// The style of a family over the Qt style of the given name.
LookStyle* CreateLookStyle(LookFamily family, const char* baseStyleName, const LookColors& colors);
