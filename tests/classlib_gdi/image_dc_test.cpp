/*
 * Tests the GDI-style device contexts that draw onto a QImage or through a QPainter. They cover
 * rectangle outlines and fills, line joins and left-out end points, dotted pens, text placement on
 * an opaque white cell, rotated text, extreme coordinates, and restoring a painter's state.
 * CImageDC either draws into an image it is given, which the tests read after the dc's scope ends,
 * or owns an image that starts white and is read through Image(). Pixels are judged as dark or as
 * exact white.
 */
#include "classlib/gdi/image_dc.h"

#include <gtest/gtest.h>

#include <climits>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>

#include "classlib/gdi/printer_dc.h"

namespace {

const QRgb grey = qRgb(128, 128, 128);

// A grey level under 64 counts as ink, so edges need not be pure black.
bool IsDark(const QImage& image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 64;
}

bool IsWhite(const QImage& image, int x, int y)
{
    // Exact white, as the default brush and background paint.
    return image.pixel(x, y) == qRgb(255, 255, 255);
}

// A grey image shows what the default white brush and background paint.
QImage GreyImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(grey);
    return image;
}

TEST(ImageDC, RectangleOutlineRunsThroughItsCornersAndIsFilledWhite)
{
    QImage image = GreyImage(40, 40);
    {
        // The braces end the dc before the image is inspected.
        CImageDC dc(image);
        dc.Rectangle(10, 12, 30, 25);
    }
    // Both corners given and the edge midpoints are inked, so the outline includes the right and
    // bottom coordinates.
    for (const auto& [x, y] : {std::pair{10, 12}, {30, 12}, {10, 25}, {30, 25}, {20, 12}, {20, 25}, {10, 18}, {30, 18}}) {
        EXPECT_TRUE(IsDark(image, x, y)) << x << ", " << y;
    }
    // The inside is filled white, and one pixel beyond each edge stays grey, so nothing is painted
    // past the given corners.
    EXPECT_TRUE(IsWhite(image, 11, 13));
    EXPECT_TRUE(IsWhite(image, 29, 24));
    EXPECT_EQ(image.pixel(31, 18), grey);
    EXPECT_EQ(image.pixel(20, 26), grey);
    EXPECT_EQ(image.pixel(9, 18), grey);
}

// A line covers its start and leaves out its end point, which the next line
// from there draws.
TEST(ImageDC, LinesJoinAtTheCurrentPositionAndLeaveOutTheirEndPoint)
{
    CImageDC dc(40, 40);
    dc.MoveTo(5, 5);
    dc.LineTo(5, 15);
    dc.LineTo(25, 15);
    dc.MoveTo(30, 30);
    // The start (30,30) and the pixel (21,23) just before the end are dark, while the end (20,22)
    // itself stays white.
    dc.LineTo(20, 22);  // up and to the left
    dc.MoveTo(35, 5);
    // A one-pixel line draws only its start, (35,5).
    dc.LineTo(36, 5);  // one pixel long
    const QImage& image = dc.Image();
    EXPECT_TRUE(IsDark(image, 5, 5));
    EXPECT_TRUE(IsDark(image, 5, 10));
    EXPECT_TRUE(IsDark(image, 5, 15));
    EXPECT_TRUE(IsDark(image, 15, 15));
    EXPECT_TRUE(IsDark(image, 24, 15));
    EXPECT_TRUE(IsWhite(image, 25, 15));
    EXPECT_TRUE(IsWhite(image, 5, 4));
    EXPECT_TRUE(IsDark(image, 30, 30));
    EXPECT_TRUE(IsDark(image, 21, 23));
    EXPECT_TRUE(IsWhite(image, 20, 22));
    EXPECT_TRUE(IsDark(image, 35, 5));
    EXPECT_TRUE(IsWhite(image, 36, 5));
}

TEST(ImageDC, LineOfZeroLengthDrawsNothing)
{
    CImageDC dc(20, 20);
    dc.MoveTo(6, 10);
    // Start and end are the same point, so leaving out the end point leaves nothing to draw.
    dc.LineTo(6, 10);
    EXPECT_TRUE(IsWhite(dc.Image(), 6, 10));
}

TEST(ImageDC, DottedPenLeavesGaps)
{
    CImageDC dc(60, 20);
    CPen newPen;
    newPen.CreatePen(PS_DOT, 1, 0);
    // SelectObject returns the pen it replaced, which is selected back before the solid line is
    // drawn.
    CPen* oldPen = dc.SelectObject(&newPen);
    dc.MoveTo(5, 10);
    dc.LineTo(55, 10);
    dc.SelectObject(oldPen);
    dc.MoveTo(5, 15);
    dc.LineTo(55, 15);

    int dottedDark = 0;
    int solidDark = 0;
    for (int x = 5; x < 55; ++x) {
        dottedDark += IsDark(dc.Image(), x, 10);
        solidDark += IsDark(dc.Image(), x, 15);
    }
    // The dotted line must have some dark pixels but not all of them among the 50 from x = 5 to
    // 54, while the solid line must cover all 50.
    EXPECT_GT(dottedDark, 5);
    EXPECT_LT(dottedDark, 40);
    EXPECT_EQ(solidDark, 50);
}

// The box of the dark pixels in a region.
struct Ink {
    // The box starts inverted, so any() is false until a dark pixel widens it.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    bool any() const { return left <= right; }
};

Ink InkOf(const QImage& image)
{
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!IsDark(image, x, y)) continue;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    }
    return ink;
}

TEST(ImageDC, TextHangsBelowAndRightOfItsReferencePointOnAnOpaqueWhiteBackground)
{
    QImage image = GreyImage(200, 80);
    {
        CImageDC dc(image);
        // (40,30) is the top-left corner of the text cell, not its baseline.
        dc.TextOut(40, 30, "Frequency [kHz]");
    }
    const Ink ink = InkOf(image);
    ASSERT_TRUE(ink.any());
    EXPECT_GE(ink.left, 40);
    EXPECT_GE(ink.top, 30);
    EXPECT_LE(ink.bottom, 30 + 16);  // the default font's cell is 16 pixels high
    EXPECT_GT(ink.right, 100);
    // The background of the text cell is painted white.
    EXPECT_TRUE(IsWhite(image, 40, 30));
    // The pixels just left of and just above the cell stay grey, so the white background starts
    // exactly at the reference point.
    EXPECT_EQ(image.pixel(39, 30), grey);
    EXPECT_EQ(image.pixel(40, 29), grey);
}

TEST(ImageDC, EscapementOf900RunsTextUpwardWithGlyphsRightOfX)
{
    CImageDC dc(80, 260);
    CFont newFont;
    // An escapement of 900 tenths of a degree turns the text upward. The checks keep the ink in a
    // column 18 pixels wide to the right of x = 30 and above y = 245.
    newFont.CreateFont(18, 0, 900, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       DEFAULT_QUALITY, DEFAULT_PITCH | FF_MODERN, "Courie");
    CFont* oldFont = dc.SelectObject(&newFont);
    dc.TextOut(30, 245, "Amplitude [dB]");
    dc.SelectObject(oldFont);

    const Ink ink = InkOf(dc.Image());
    ASSERT_TRUE(ink.any());
    EXPECT_GE(ink.left, 30);
    EXPECT_LE(ink.right, 30 + 18);
    EXPECT_LE(ink.bottom, 245);
    EXPECT_LT(ink.top, 245 - 100);  // fourteen characters run far upward
}

TEST(PainterDC, RestoresThePaintersStateAndSaysWhetherItPrints)
{
    QImage image = GreyImage(10, 10);
    QPainter painter(&image);
    const QPen pen(Qt::red, 3);
    painter.setPen(pen);
    {
        // The dotted pen is left selected when the CPainterDC ends, yet the painter's original pen
        // must be back afterwards.
        CPainterDC dc(painter);
        EXPECT_FALSE(dc.IsPrinting());
        CPen dotted;
        dotted.CreatePen(PS_DOT, 1, 0);
        dc.SelectObject(&dotted);
    }
    EXPECT_EQ(painter.pen(), pen);
    // CPrinterDC wraps the same painter but reports printing.
    CPrinterDC printer(painter);
    EXPECT_TRUE(printer.IsPrinting());
}

TEST(ImageDC, CoordinatesFarOutsideTheImageAreClipped)
{
    CImageDC dc(50, 50);
    dc.MoveTo(10, 10);
    // Lines and a rectangle reaching INT_MIN and INT_MAX must be drawn without failing. Only the
    // centre pixel is checked afterwards.
    dc.LineTo(10, INT_MIN);
    dc.LineTo(INT_MAX, INT_MAX);
    dc.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    EXPECT_TRUE(IsWhite(dc.Image(), 25, 25));
}

}  // namespace
