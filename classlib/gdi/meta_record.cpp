/*
 * Writes each kind of recorded call as one line of text shaped like the call, numbers in decimal,
 * so that two recordings can be compared or printed line by line.
 */
#include "classlib/gdi/meta_record.h"

#include <ostream>

std::ostream& operator<<(std::ostream& out, const MetaRectangle& r)
{
    return out << "Rectangle(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

std::ostream& operator<<(std::ostream& out, const MetaMoveTo& r)
{
    return out << "MoveTo(" << r.x << ", " << r.y << ")";
}

std::ostream& operator<<(std::ostream& out, const MetaLineTo& r)
{
    return out << "LineTo(" << r.x << ", " << r.y << ")";
}

std::ostream& operator<<(std::ostream& out, const MetaTextOut& r)
{
    return out << "TextOut(" << r.x << ", " << r.y << ", \"" << r.text << "\")";
}

std::ostream& operator<<(std::ostream& out, const MetaCreatePen& r)
{
    // The colour is in hexadecimal without padding, so 0x0000FF prints as "0xff"; std::dec
    // restores decimal output for whatever the stream writes next.
    return out << "CreatePen#" << r.object << "(" << r.pen.style << ", " << r.pen.width << ", 0x" << std::hex
               << r.pen.color << std::dec << ")";
}

std::ostream& operator<<(std::ostream& out, const MetaCreateFont& r)
{
    const FontAttributes& f = r.font;
    // The byte fields are cast to int so each prints as a number, even if BYTE is a character
    // type; the face name is written as is between quotes.
    return out << "CreateFont#" << r.object << "(" << f.height << ", " << f.width << ", " << f.escapement << ", "
               << f.orientation << ", " << f.weight << ", " << int(f.italic) << ", " << int(f.underline) << ", "
               << int(f.strikeOut) << ", " << int(f.charSet) << ", " << int(f.outPrecision) << ", "
               << int(f.clipPrecision) << ", " << int(f.quality) << ", 0x" << std::hex << int(f.pitchAndFamily)
               << std::dec << ", \"" << f.faceName << "\")";
}

std::ostream& operator<<(std::ostream& out, const MetaSelectObject& r)
{
    // The default objects print with their negative numbers, for example "SelectObject(#-1)" for
    // the default pen.
    return out << "SelectObject(#" << r.object << ")";
}

std::ostream& operator<<(std::ostream& out, const MetaDeleteObject& r)
{
    return out << "DeleteObject(#" << r.object << ")";
}

std::ostream& operator<<(std::ostream& out, const MetaRecord& record)
{
    // The visit dispatches to the overload for the alternative held, so a MetaRecord prints
    // exactly like the record inside it.
    std::visit([&out](const auto& r) { out << r; }, record);
    return out;
}
