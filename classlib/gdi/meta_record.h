#pragma once

#include <iosfwd>
#include <string>
#include <variant>

#include "classlib/gdi/cfont.h"
#include "classlib/gdi/cpen.h"

// The calls a recording device context keeps, with their arguments. Drawing
// objects are named by number: the context's default pen and font by their
// own numbers, created objects by 1, 2, 3, ... in order of creation.
constexpr int kMetaDefaultPen = -1;
constexpr int kMetaDefaultFont = -2;

struct MetaRectangle {
    int left, top, right, bottom;
    bool operator==(const MetaRectangle&) const = default;
};

struct MetaMoveTo {
    int x, y;
    bool operator==(const MetaMoveTo&) const = default;
};

struct MetaLineTo {
    int x, y;
    bool operator==(const MetaLineTo&) const = default;
};

struct MetaTextOut {
    int x, y;
    std::string text;
    bool operator==(const MetaTextOut&) const = default;
};

struct MetaCreatePen {
    int object;
    PenAttributes pen;
    bool operator==(const MetaCreatePen&) const = default;
};

struct MetaCreateFont {
    int object;
    FontAttributes font;
    bool operator==(const MetaCreateFont&) const = default;
};

struct MetaSelectObject {
    int object;
    bool operator==(const MetaSelectObject&) const = default;
};

struct MetaDeleteObject {
    int object;
    bool operator==(const MetaDeleteObject&) const = default;
};

using MetaRecord = std::variant<MetaRectangle, MetaMoveTo, MetaLineTo, MetaTextOut, MetaCreatePen,
                                MetaCreateFont, MetaSelectObject, MetaDeleteObject>;

// One line of text per record, as the call would be written: "LineTo(100, 49)".
std::ostream& operator<<(std::ostream& out, const MetaRectangle& record);
std::ostream& operator<<(std::ostream& out, const MetaMoveTo& record);
std::ostream& operator<<(std::ostream& out, const MetaLineTo& record);
std::ostream& operator<<(std::ostream& out, const MetaTextOut& record);
std::ostream& operator<<(std::ostream& out, const MetaCreatePen& record);
std::ostream& operator<<(std::ostream& out, const MetaCreateFont& record);
std::ostream& operator<<(std::ostream& out, const MetaSelectObject& record);
std::ostream& operator<<(std::ostream& out, const MetaDeleteObject& record);
std::ostream& operator<<(std::ostream& out, const MetaRecord& record);
