/*
 * Tests InstalledFont, which turns logical font attributes into a Qt font of an installed family.
 * Each face name with its pitch-and-family bits, including the empty name, must resolve to the
 * expected family as reported by QFontInfo. A positive height must match the font's cell height
 * within one pixel, and a negative height becomes the em size in pixels.
 */
#include "classlib/gdi/font_mapping.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>

namespace {

// One face to look up: its name, its pitch-and-family bits, and the family QFontInfo must report
// for the resulting font.
struct FaceCase {
    const char* faceName;
    BYTE pitchAndFamily;
    const char* installedFamily;
};

class InstalledFontTest : public ::testing::TestWithParam<FaceCase> {};

TEST_P(InstalledFontTest, MapsTheFaceToAnInstalledFamily)
{
    FontAttributes attributes;
    attributes.height = 18;
    attributes.faceName = GetParam().faceName;
    attributes.pitchAndFamily = GetParam().pitchAndFamily;
    // A 1x1 image is enough to act as the paint device passed to InstalledFont.
    const QImage image(1, 1, QImage::Format_RGB32);
    EXPECT_EQ(QFontInfo(InstalledFont(attributes, &image)).family().toStdString(), GetParam().installedFamily);
}

INSTANTIATE_TEST_SUITE_P(Faces, InstalledFontTest,
                         ::testing::Values(FaceCase{"Courie", DEFAULT_PITCH | FF_MODERN, "Liberation Mono"},
                                           FaceCase{"Roman", DEFAULT_PITCH | FF_ROMAN, "Liberation Serif"},
                                           FaceCase{"ＭＳ Ｐゴシック", 0, "IPAPGothic"},
                                           FaceCase{"MS UI Gothic", 0, "IPAPGothic"},
                                           FaceCase{"ＭＳ ゴシック", 0, "IPAGothic"},
                                           FaceCase{"DejaVu Serif", 0, "DejaVu Serif"},
                                           FaceCase{"System", FF_SWISS, "Liberation Sans"},
                                           FaceCase{"", 0, "Liberation Sans"}));

TEST(InstalledFont, PositiveHeightIsTheCellHeight)
{
    const QImage image(1, 1, QImage::Format_RGB32);
    for (const int height : {3, 18, 20, 40}) {
        FontAttributes attributes;
        attributes.height = height;
        attributes.faceName = "Courie";
        // The measured cell height, taken on the same image, may differ from the requested one by
        // at most one pixel.
        EXPECT_NEAR(QFontMetrics(InstalledFont(attributes, &image), &image).height(), height, 1) << height;
    }
}

TEST(InstalledFont, NegativeHeightIsTheEmHeight)
{
    FontAttributes attributes;
    attributes.height = -20;
    attributes.faceName = "Roman";
    // No device is passed here, and a height of -20 must come back as a pixel size of 20.
    EXPECT_EQ(InstalledFont(attributes, nullptr).pixelSize(), 20);
}

}  // namespace
