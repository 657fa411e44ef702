// The frame's user images come from a file the user may have put anywhere:
// only a bitmap of the image height within the size limit is taken, and
// anything else is ignored without harm.
#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>

#include "classlib/framex/cmfctoolbar.h"
#include "classlib/framex/toolbar_images.h"

namespace {

constexpr DWORD kLimit = 819200;

std::string Bitmap(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes.toStdString();
}

// A bitmap header that promises far more pixels than the file holds.
std::string OverpromisingHeader()
{
    std::string bmp = Bitmap(16, 15).substr(0, 54);
    const std::uint32_t width = 100000000;
    bmp.replace(18, 4, reinterpret_cast<const char*>(&width), 4);
    return bmp;
}

struct ImageFileCase {
    const char* what;
    std::string content;  // no file at all when `missing`
    bool missing;
    int images;  // 0: refused
};

std::vector<ImageFileCase> Cases()
{
    const std::string valid = Bitmap(48, 15);
    return {
        {"no file", "", true, 0},
        {"empty file", "", false, 0},
        {"text", "not a bitmap at all\n", false, 0},
        {"truncated header", valid.substr(0, 20), false, 0},
        {"truncated pixels", valid.substr(0, valid.size() / 2), false, 0},
        {"header promising a huge image", OverpromisingHeader(), false, 0},
        {"three images", valid, false, 3},
        {"one and a half images", Bitmap(24, 15), false, 1},
        {"narrower than one image", Bitmap(8, 15), false, 0},
        {"wrong image height", Bitmap(48, 16), false, 0},
        {"exactly at the size limit", valid + std::string(kLimit - valid.size(), '\0'), false, 3},
        {"one byte over the size limit", valid + std::string(kLimit + 1 - valid.size(), '\0'), false, 0},
    };
}

TEST(UserImagesTest, OnlyAWellFormedBitmapWithinTheLimitIsTaken)
{
    QTemporaryDir folder;
    for (const ImageFileCase& c : Cases()) {
        const std::string path = (folder.path() + "/UserImages.bmp").toStdString();
        std::remove(path.c_str());
        if (!c.missing) std::ofstream(path, std::ios::binary) << c.content;
        CMFCToolBarImages images;
        EXPECT_EQ(images.Load(path.c_str()), c.images > 0 ? TRUE : FALSE) << c.what;
        EXPECT_EQ(images.GetCount(), c.images) << c.what;
        EXPECT_EQ(images.IsValid(), c.images > 0 ? TRUE : FALSE) << c.what;
    }
}

TEST(UserImagesTest, OnlyLoadedImagesBecomeTheUserImagesAndLeaveWithTheirOwner)
{
    QTemporaryDir folder;
    const std::string path = (folder.path() + "/UserImages.bmp").toStdString();
    std::ofstream(path, std::ios::binary) << Bitmap(32, 15);
    {
        CMFCToolBarImages empty;
        EXPECT_FALSE(CMFCToolBar::SetUserImages(&empty));
        EXPECT_EQ(CMFCToolBar::GetUserImages(), nullptr);

        CMFCToolBarImages loaded;
        ASSERT_TRUE(loaded.Load(path.c_str()));
        EXPECT_TRUE(CMFCToolBar::SetUserImages(&loaded));
        EXPECT_EQ(CMFCToolBar::GetUserImages(), &loaded);
    }
    EXPECT_EQ(CMFCToolBar::GetUserImages(), nullptr);
}

}  // namespace
