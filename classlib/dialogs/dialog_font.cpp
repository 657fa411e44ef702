/*
 * Turns a template's font face and point size into a QFont sized in pixels for the primary screen,
 * and measures that font for its dialog base units.
 */
#include "classlib/dialogs/dialog_font.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

namespace {

QString InstalledFace(const std::string& face)
{
    if (face == "ＭＳ Ｐゴシック" || face == "MS UI Gothic") return "IPAPGothic";
    if (face == "ＭＳ ゴシック") return "IPAGothic";
    return QString::fromStdString(face);
}

int ScreenDotsPerInch()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Uses 96 dots per inch when there is no primary screen.
    return screen ? static_cast<int>(screen->logicalDotsPerInchY()) : 96;
}

}  // namespace

QFont DialogFont(const std::string& face, int pointSize)
{
    QFont font(InstalledFace(face));
    // A size of 0 or less means 9 points, which is 12 pixels at 96 dpi.
    font.setPixelSize(PointsToPixels(pointSize > 0 ? pointSize : 9, ScreenDotsPerInch()));
    return font;
}

DialogBaseUnits DialogFontBaseUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    return BaseUnitsFromMetrics(metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"),
                                metrics.height());
}
