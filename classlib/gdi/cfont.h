#pragma once

#include <string>

#include "classlib/gdi/gdi_object.h"

// Values of the font creation arguments.
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;
constexpr BYTE ANSI_CHARSET = 0;
constexpr BYTE OUT_DEFAULT_PRECIS = 0;
constexpr BYTE CLIP_DEFAULT_PRECIS = 0;
constexpr BYTE DEFAULT_QUALITY = 0;
constexpr BYTE DEFAULT_PITCH = 0x00;
constexpr BYTE FF_ROMAN = 0x10;   // serif, proportional
constexpr BYTE FF_SWISS = 0x20;   // sans serif, proportional
constexpr BYTE FF_MODERN = 0x30;  // fixed width

// A font as its fourteen creation arguments. A positive height is the cell
// height in device units, a negative one the character (em) height, 0 the
// default size; escapement is in tenths of a degree counter-clockwise.
// The face name is UTF-8 and kept as given; which installed face draws it is
// the device context's matter.
struct FontAttributes {
    int height = 0;
    int width = 0;
    int escapement = 0;
    int orientation = 0;
    int weight = FW_NORMAL;
    BYTE italic = 0;
    BYTE underline = 0;
    BYTE strikeOut = 0;
    BYTE charSet = ANSI_CHARSET;
    BYTE outPrecision = OUT_DEFAULT_PRECIS;
    BYTE clipPrecision = CLIP_DEFAULT_PRECIS;
    BYTE quality = DEFAULT_QUALITY;
    BYTE pitchAndFamily = DEFAULT_PITCH;
    std::string faceName;

    bool operator==(const FontAttributes&) const = default;
};

// A font's creation values, as the logical-font structure.
using LOGFONT = FontAttributes;

// The stock default GUI font.
constexpr int DEFAULT_GUI_FONT = 17;

// A font: created empty, given a drawing object by CreateFont.
class CFont : public CGdiObject {
public:
    CFont() = default;

    // Creates the font's drawing object. FALSE (and no change) while it still
    // has one. A null face name is an empty one.
    BOOL CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight,
                    BYTE bItalic, BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet,
                    BYTE nOutPrecision, BYTE nClipPrecision, BYTE nQuality,
                    BYTE nPitchAndFamily, const char* lpszFacename);

    // CreateFont with the values of lpLogFont; FALSE for a null one.
    BOOL CreateFontIndirect(const LOGFONT* lpLogFont);
    // Makes the object the stock font nIndex (only DEFAULT_GUI_FONT), which
    // is never deleted. FALSE for another index or while it has a drawing object.
    BOOL CreateStockObject(int nIndex);
    // Copies the creation values; FALSE for a font without a drawing object.
    BOOL GetLogFont(LOGFONT* pLogFont) const;

    const FontAttributes& Attributes() const { return m_attributes; }

private:
    friend class CDC;
    // A device context's default font.
    explicit CFont(const FontAttributes& stock);

    FontAttributes m_attributes;
};
