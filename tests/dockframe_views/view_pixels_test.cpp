// The painter path puts the frames, curves and stems where the recording says:
// dark pixels at the stated points, white where nothing is drawn.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "classlib/gdi/image_dc.h"
#include "dockframe/views/dornik_view.h"
#include "dockframe/views/quistal_view.h"
#include "dockframe/views/rud_view.h"
#include "dockframe/views/salvit_view.h"

namespace {

template <class View, class Document>
QImage Paint()
{
    Document document;
    View view;
    document.AddView(&view);
    CImageDC dc(640, 400);
    view.OnDraw(&dc);
    return dc.Image().copy();
}

bool IsDark(const QImage& image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 64;
}

bool IsWhite(const QImage& image, int x, int y)
{
    return image.pixel(x, y) == qRgb(255, 255, 255);
}

TEST(RudViewPixels, FrameAndCurvePointsAreDark)
{
    const QImage image = Paint<RidoZazu, DuzoVor>();
    for (const auto& [x, y] : {std::pair{100, 50}, {450, 50}, {100, 290}, {450, 290}, {275, 50}, {275, 290},
                              {100, 170}, {450, 170}}) {
        EXPECT_TRUE(IsDark(image, x, y)) << "frame at " << x << ", " << y;
    }
    for (const auto& [x, y] : {std::pair{100, 49}, {123, 105}, {146, 147}, {170, 173}, {193, 192}, {216, 206},
                              {240, 217}, {263, 226}, {286, 234}, {310, 239}, {333, 244}, {356, 248},
                              {380, 251}, {403, 253}, {426, 254}, {450, 254}}) {
        EXPECT_TRUE(IsDark(image, x, y)) << "curve at " << x << ", " << y;
    }
    EXPECT_TRUE(IsWhite(image, 135, 260));  // inside the frame, off grid and curve
    EXPECT_TRUE(IsWhite(image, 460, 170));  // right of the frame
}

TEST(QuistalViewPixels, CurveStartsInsideTheFrame)
{
    const QImage image = Paint<CquistalView, CquistalDoc>();
    EXPECT_TRUE(IsDark(image, 123, 244));
    EXPECT_TRUE(IsDark(image, 333, 74));
    EXPECT_TRUE(IsDark(image, 450, 50));
    // Nothing runs from the corner toward the 0 Hz point's infinite depth.
    for (int y = 345; y < image.height(); ++y) EXPECT_TRUE(IsWhite(image, 100, y)) << y;
    for (int y = 0; y < 50; ++y) EXPECT_TRUE(IsWhite(image, 100, y)) << y;
}

TEST(DornikViewPixels, StemsRunBetweenTheirBaseLinesAndEnds)
{
    const QImage image = Paint<CMydornikView, CMydornikDoc>();
    // A stem covers its base line's pixel and stops one short of its end.
    for (const auto& [x, y] : {std::pair{6, 100}, {6, 51}, {6, 300}, {6, 296}, {12, 291}, {18, 287}, {24, 283},
                              {606, 51}, {606, 251}, {606, 275}}) {
        EXPECT_TRUE(IsDark(image, x, y)) << x << ", " << y;
    }
    for (const auto& [x, y] : {std::pair{6, 50}, {6, 295}, {12, 290}, {606, 50}, {606, 250}}) {
        EXPECT_TRUE(IsWhite(image, x, y)) << "stem end " << x << ", " << y;
    }
    EXPECT_TRUE(IsWhite(image, 9, 200));  // between stems
}

TEST(SalvitViewPixels, EmptyStemsDrawNothing)
{
    const QImage image = Paint<CMysalvitView, CMysalvitDoc>();
    EXPECT_TRUE(IsDark(image, 6, 276));
    EXPECT_TRUE(IsDark(image, 12, 276));
    for (int n = 2; n <= 100; ++n) {
        EXPECT_TRUE(IsWhite(image, 6 * (n + 1), 300)) << "n = " << n;
        EXPECT_TRUE(IsWhite(image, 6 * (n + 1), 100)) << "n = " << n;
    }
}

}  // namespace
