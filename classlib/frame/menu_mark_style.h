#pragma once

// The application's Qt style with menu marks drawn as native menus draw them
// (class library only): a checked item shows a bare check mark, an exclusive
// one a round dot, an unchecked one nothing (no box around either).
#include <QProxyStyle>

class MenuMarkStyle : public QProxyStyle {
public:
    explicit MenuMarkStyle(QStyle* base) : QProxyStyle(base) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

// Puts the marks over the application's current style (once per application).
void AfxInstallMenuMarkStyle();
