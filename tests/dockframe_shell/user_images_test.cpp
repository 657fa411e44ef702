// The frame's user images come from a file the user may have put anywhere:
// only a bitmap of the image height within the size limit is taken, and
// anything else is ignored without harm.
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <fcntl.h>
#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "classlib/frame/cframewnd.h"
#include "classlib/framex/cmfctoolbar.h"
#include "classlib/framex/customize_dialog.h"
#include "classlib/framex/toolbar_images.h"

namespace {

// The largest file taken, in bytes: 800 × 1024.
constexpr DWORD kLimit = 819200;
// The most images the loader takes from one file.
constexpr int kMaxImages = CMFCToolBarImages::kMaxUserImages;

// Encodes a picture filled with one colour through Qt's BMP writer; the indexed format has a
// one-entry colour table and is filled with its index 0.
std::string Bitmap(int width, int height, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(width, height, format);
    if (format == QImage::Format_Indexed8) image.setColorTable({qRgb(255, 0, 255)});
    image.fill(format == QImage::Format_Indexed8 ? 0u : static_cast<uint>(qRgb(255, 0, 255)));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes.toStdString();
}

// A bitmap header that promises far more pixels than the file holds.
std::string OverpromisingHeader()
{
    // The first 54 bytes are the 14-byte file header and the 40-byte info header; offset 18 is the
    // width, set to 100,000,000 while no pixel data follows.
    std::string bmp = Bitmap(16, 15).substr(0, 54);
    const std::uint32_t width = 100000000;
    bmp.replace(18, 4, reinterpret_cast<const char*>(&width), 4);
    return bmp;
}

// A file cut in half whose header still claims that its size is small.
std::string CutShortWithSmallDeclaredSize()
{
    std::string bmp = Bitmap(48, 15);
    // Half the pixels are cut off, and the declared file size at offset 2 is lowered to 60 so it
    // no longer gives the cut away.
    bmp.resize(bmp.size() / 2);
    const std::uint32_t declared = 60;
    bmp.replace(2, 4, reinterpret_cast<const char*>(&declared), 4);
    return bmp;
}

// An 8-bit run-length bitmap 15 rows high: a small file may declare any width.
std::string RunLengthBitmap(std::int32_t width, const std::string& stream)
{
    auto put = [](std::string& s, std::size_t at, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) s[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    // File header, info header and two 4-byte palette entries, 62 bytes before the pixel stream.
    std::string bmp(14 + 40 + 8, '\0');
    bmp[0] = 'B';
    bmp[1] = 'M';
    // Total size at 2, pixel offset at 10, info header size at 14, width at 18, height at 22,
    // planes at 26 and bits per pixel at 28; the first palette entry at 54 stays zero.
    put(bmp, 2, static_cast<std::uint32_t>(bmp.size() + stream.size()), 4);
    put(bmp, 10, static_cast<std::uint32_t>(bmp.size()), 4);
    put(bmp, 14, 40, 4);
    put(bmp, 18, static_cast<std::uint32_t>(width), 4);
    put(bmp, 22, 15, 4);
    put(bmp, 26, 1, 2);
    put(bmp, 28, 8, 2);
    put(bmp, 30, 1, 4);  // 8-bit run-length
    put(bmp, 46, 2, 4);  // two palette colours
    put(bmp, 58, 0x00FF00FF, 4);
    return bmp + stream;
}

// Each run-length pair is a count or escape then a value; the escape pair here closes the bitmap,
// and kOneRun paints 0x30 = 48 pixels of colour 1, one full row of the 48-wide case.
const std::string kEndOfBitmap("\x00\x01", 2);
const std::string kOneRun("\x30\x01", 2);

struct ImageFileCase {
    const char* what;
    std::string content;  // no file at all when `missing`
    bool missing;
    // Images are 16 pixels wide and 15 high: 48 pixels give 3, 24 give 1 with the remainder
    // dropped, and 8 give none.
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
        {"cut short, declaring a small size", CutShortWithSmallDeclaredSize(), false, 0},
        {"run-length", RunLengthBitmap(48, kOneRun + kEndOfBitmap), false, 3},
        {"run-length cut before its end", RunLengthBitmap(48, kOneRun + kOneRun), false, 0},
        {"run-length declaring 100,000 images", RunLengthBitmap(1600000, kEndOfBitmap), false, 0},
        {"as many images as taken", Bitmap(16 * kMaxImages, 15, QImage::Format_Indexed8), false, kMaxImages},
        {"one image more than taken", Bitmap(16 * (kMaxImages + 1), 15, QImage::Format_Indexed8), false, 0},
        {"exactly at the size limit", valid + std::string(kLimit - valid.size(), '\0'), false, 3},
        {"one byte over the size limit", valid + std::string(kLimit + 1 - valid.size(), '\0'), false, 0},
    };
}

TEST(UserImagesTest, OnlyAWellFormedBitmapWithinTheLimitIsTaken)
{
    QTemporaryDir folder;
    for (const ImageFileCase& c : Cases()) {
        const std::string path = (folder.path() + "/UserImages.bmp").toStdString();
        // Removes the previous case's file, which the "no file" case depends on.
        std::remove(path.c_str());
        if (!c.missing) std::ofstream(path, std::ios::binary) << c.content;
        // A fresh object for each case, so no count carries over.
        CMFCToolBarImages images;
        EXPECT_EQ(images.Load(path.c_str()), c.images > 0 ? TRUE : FALSE) << c.what;
        EXPECT_EQ(images.GetCount(), c.images) << c.what;
        EXPECT_EQ(images.IsValid(), c.images > 0 ? TRUE : FALSE) << c.what;
    }
}

TEST(UserImagesTest, ASpecialFileIsRefusedWithoutBlocking)
{
    QTemporaryDir folder;
    const std::string fifo = (folder.path() + "/fifo.bmp").toStdString();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // A FIFO and a directory; each load runs on its own thread so a blocked open can't hang the
    // test.
    for (const std::string& path : {fifo, folder.path().toStdString()}) {
        auto loaded = std::async(std::launch::async, [path] { return CMFCToolBarImages().Load(path.c_str()); });
        if (loaded.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << path << " blocks";
            // Opening the write end without blocking frees a reader stuck in open on the FIFO, and
            // closing it at once lets that reader see end of file.
            close(open(fifo.c_str(), O_WRONLY | O_NONBLOCK));  // lets the blocked reader go
        }
        // get waits for the load even after a timeout, so the thread never outlives the folder.
        EXPECT_FALSE(loaded.get()) << path;
    }
}

TEST(UserImagesTest, TheCustomisationDialogOpensQuicklyWithTheMostImages)
{
    QTemporaryDir folder;
    const std::string path = (folder.path() + "/UserImages.bmp").toStdString();
    // One bit per pixel gives the smallest file for the largest count; the assertion guards that
    // it still fits the limit.
    const std::string largest = Bitmap(16 * kMaxImages, 15, QImage::Format_Mono);
    ASSERT_LE(largest.size(), kLimit);
    std::ofstream(path, std::ios::binary) << largest;
    CMFCToolBarImages images;
    ASSERT_TRUE(images.Load(path.c_str()));
    // The images are registered before the frame and dialog exist, so the dialog builds its image
    // list from all kMaxImages images.
    ASSERT_TRUE(CMFCToolBar::SetUserImages(&images));
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->LoadFrame(1));
    // Timed across the dialog's creation and one pass of the event queue; 500 ms is the bound.
    const auto start = std::chrono::steady_clock::now();
    auto* dialog = new CMFCToolBarsCustomizeDialog(frame);
    ASSERT_TRUE(dialog->Create());
    QApplication::processEvents();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_LT(elapsed, std::chrono::milliseconds(500));
    frame->DestroyWindow();
}

TEST(UserImagesTest, OnlyLoadedImagesBecomeTheUserImagesAndLeaveWithTheirOwner)
{
    QTemporaryDir folder;
    const std::string path = (folder.path() + "/UserImages.bmp").toStdString();
    std::ofstream(path, std::ios::binary) << Bitmap(32, 15);
    {
        CMFCToolBarImages empty;
        // Images that never loaded are refused and leave no user images set.
        EXPECT_FALSE(CMFCToolBar::SetUserImages(&empty));
        EXPECT_EQ(CMFCToolBar::GetUserImages(), nullptr);

        CMFCToolBarImages loaded;
        ASSERT_TRUE(loaded.Load(path.c_str()));
        EXPECT_TRUE(CMFCToolBar::SetUserImages(&loaded));
        EXPECT_EQ(CMFCToolBar::GetUserImages(), &loaded);
    }
    // Destroying the registered images clears the user images back to null.
    EXPECT_EQ(CMFCToolBar::GetUserImages(), nullptr);
}

}  // namespace
