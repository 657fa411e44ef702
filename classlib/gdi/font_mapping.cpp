/*
 * Turns a font's creation values into an installed QFont. The face name and the family bits pick a
 * face, the weight and style flags carry over, and the height becomes a pixel size. InstalledFont
 * keeps up to 64 fonts it has made per thread, keyed by all creation values and the device's
 * vertical resolution.
 */
#include "classlib/gdi/font_mapping.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QString>

namespace {

// Installed by scripts/setup (fonts-liberation, fonts-ipafont-gothic).
constexpr const char* monospacedFace = "Liberation Mono";
constexpr const char* serifFace = "Liberation Serif";
constexpr const char* sansFace = "Liberation Sans";
constexpr const char* japaneseFace = "IPAGothic";
constexpr const char* japaneseProportionalFace = "IPAPGothic";
constexpr int defaultCellHeight = 16;
constexpr int largestHeight = 0x7FFF;  // larger heights are drawn at this size

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

// A name containing any of these fragments anywhere counts as Japanese; the match is by UTF-8
// bytes and case-sensitive.
bool IsJapaneseFace(std::string_view face)
{
    return Contains(face, "ゴシック") || Contains(face, "明朝") || Contains(face, "Gothic") ||
           Contains(face, "Mincho");
}

// This is consulted only for Japanese names: the full-width Ｐ, "UI" or "PGothic" picks the
// proportional face, and any other name picks the fixed-width one.
bool IsProportionalJapaneseFace(std::string_view face)
{
    return Contains(face, "Ｐ") || Contains(face, "UI") || Contains(face, "PGothic");
}

QFont FontForFace(const std::string& faceName, BYTE pitchAndFamily)
{
    const std::string_view face = faceName;
    // Japanese names are tested before the installed-face lookup, so they map to the substitute
    // face even when the named face is installed.
    if (IsJapaneseFace(face)) {
        return QFont(IsProportionalJapaneseFace(face) ? japaneseProportionalFace : japaneseFace);
    }
    const QString family = QString::fromStdString(faceName);
    if (!family.isEmpty() && QFontDatabase::hasFamily(family)) return QFont(family);

    // The family sits in the high nibble and the pitch in the low bits; for example, DEFAULT_PITCH
    // | FF_SWISS keeps 0x20.
    const BYTE familyBits = pitchAndFamily & 0xF0;
    // Name prefixes are tested along with the family bits, so "Courier New" with FF_ROMAN still
    // maps to the monospaced face.
    if (face.starts_with("Courie") || familyBits == FF_MODERN) {
        QFont font(monospacedFace);
        font.setStyleHint(QFont::TypeWriter);
        return font;
    }
    if (face.starts_with("Roman") || face.starts_with("Times") || familyBits == FF_ROMAN) {
        QFont font(serifFace);
        font.setStyleHint(QFont::Serif);
        return font;
    }
    QFont font(sansFace);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont FontFor(const FontAttributes& attributes, const QPaintDevice* device)
{
    QFont font = FontForFace(attributes.faceName, attributes.pitchAndFamily);
    // A weight of 0 means FW_NORMAL; every weight is then clamped into 1..1000 before it becomes a
    // QFont::Weight.
    font.setWeight(QFont::Weight(std::clamp(attributes.weight == 0 ? FW_NORMAL : attributes.weight, 1, 1000)));
    font.setItalic(attributes.italic != 0);
    font.setUnderline(attributes.underline != 0);
    font.setStrikeOut(attributes.strikeOut != 0);

    // A negative height is the em size itself: -12 gives 12 pixels, and anything below -32767
    // gives 32767.
    if (attributes.height < 0) {
        font.setPixelSize(attributes.height < -largestHeight ? largestHeight : -attributes.height);
        return font;
    }
    // A positive height is the whole cell: scale the em size to fit it.
    const int cellHeight = attributes.height == 0 ? defaultCellHeight : std::min(attributes.height, largestHeight);
    font.setPixelSize(cellHeight);
    const qreal measured = QFontMetricsF(font, device).height();
    // A face that measures no height keeps the cell height as its size, which also avoids dividing
    // by zero.
    if (measured > 0) {
        // The size is scaled by wanted over measured cell height; for example, a 16-pixel cell
        // measuring 18.4 gives 16*16/18.4 = 13.9, rounded to 14.
        const double emHeight = double(cellHeight) * cellHeight / measured;
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(emHeight))));
    }
    return font;
}

// Finding the face asks fontconfig, which costs far more than drawing a
// label: each thread keeps the fonts it has made, per resolution.
struct MadeFont {
    FontAttributes attributes;
    int dpiY;
    QFont font;
};

constexpr std::size_t madeFontsKept = 64;

}  // namespace

QFont InstalledFont(const FontAttributes& attributes, const QPaintDevice* device)
{
    // Each thread has its own cache, so there is no locking, and fonts made on one thread are not
    // seen on another.
    thread_local std::vector<MadeFont> madeFonts;
    // Without a device the resolution key is 0, which keeps those fonts apart from fonts made for
    // any device.
    const int dpiY = device ? device->logicalDpiY() : 0;
    for (const MadeFont& made : madeFonts) {
        if (made.dpiY == dpiY && made.attributes == attributes) return made.font;
    }
    // When the cache is full it is emptied entirely rather than by one entry, so fonts already
    // made are built again on their next use.
    if (madeFonts.size() == madeFontsKept) madeFonts.clear();
    madeFonts.push_back({attributes, dpiY, FontFor(attributes, device)});
    return madeFonts.back().font;
}
