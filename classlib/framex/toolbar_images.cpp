/*
 * Holds a strip of equally sized images side by side in one QImage. The strip is loaded from a
 * bitmap file whose header is first checked against the bytes read, or it is built from separate
 * images through ToolBarImagesAccess. Drawing one image needs PrepareDrawImage first, which
 * records the destination size and sets the drawing flag. Draw then copies that image out of the
 * strip, greys it when disabled, and paints it on a painter DC. EndDrawImage clears the flag
 * again. m_size must be set before Load, since it fixes both the image height and the width that
 * divides the strip.
 */
#include "classlib/framex/toolbar_images.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <unistd.h>

#include "classlib/core/regular_file.h"
#include "classlib/framex/cmfctoolbar.h"
#include "classlib/framex/toolbar_images_access.h"
#include "classlib/gdi/painter_dc.h"

CMFCToolBarImages::CMFCToolBarImages() = default;
CMFCToolBarImages::~CMFCToolBarImages()
{
    // The global user images pointer is cleared, so it never points at a destroyed collection.
    if (CMFCToolBar::GetUserImages() == this) CMFCToolBar::SetUserImages(nullptr);
}

namespace {

quint32 Little(const QByteArray& data, qsizetype at, int bytes)
{
    quint32 value = 0;
    // Bytes are read from last to first, giving little-endian order: 0x36 0x00 0x00 0x00 yields
    // 54.
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(data[at + i]);
    return value;
}

// Whether a run-length stream starting at pos reaches its end-of-bitmap mark
// inside the data (a cut-off stream would leave the rest to be made up).
bool RunLengthStreamEnds(const QByteArray& data, qsizetype pos, bool fourBit)
{
    // Running out of data before the end mark means the stream is cut off and the check fails.
    while (pos + 1 < data.size()) {
        const auto count = static_cast<unsigned char>(data[pos]);
        const auto value = static_cast<unsigned char>(data[pos + 1]);
        pos += 2;
        if (count != 0 || value == 0) continue;  // a run, or the end of a line
        if (value == 1) return true;              // the end of the bitmap
        if (value == 2) {                         // a move: two more bytes
            pos += 2;
            continue;
        }
        // A 4-bit literal of 5 pixels takes 3 bytes padded to 4. An 8-bit literal of 3 pixels
        // takes 3 bytes padded to 4.
        const qsizetype bytes = fourBit ? (value + 1) / 2 : value;  // literal pixels, padded to a word
        pos += bytes + (bytes & 1);
    }
    return false;
}

}  // namespace

struct CMFCToolBarImages::Strip {
    QImage image;
};

BOOL CMFCToolBarImages::Load(const char* lpszBmpFileName, DWORD nMaxFileSize)
{
    // The collection is emptied first, so any failure below leaves it empty.
    m_strip.reset();
    m_count = 0;
    if (!lpszBmpFileName || m_size.cx <= 0 || m_size.cy <= 0) return FALSE;
    const int fd = AfxOpenRegularFile(lpszBmpFileName);
    if (fd < 0) return FALSE;
    QFile file;
    // If the open fails, the descriptor was not handed over and is closed here. Once it is handed
    // over, AutoCloseHandle closes it.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        close(fd);
        return FALSE;
    }
    // The bytes actually read are the file's length: one past the limit is refused.
    const QByteArray data = file.read(static_cast<qint64>(nMaxFileSize) + 1);
    if (data.size() > static_cast<qsizetype>(nMaxFileSize)) return FALSE;

    // The header is checked against the real length before Qt decodes:
    // Qt pads missing pixels, so a short file would give made-up images.
    constexpr qsizetype kFileHeader = 14;
    // The 14-byte file header plus 16 bytes covers every field that the 12-byte header case reads.
    if (data.size() < kFileHeader + 16 || data[0] != 'B' || data[1] != 'M') return FALSE;
    const quint32 pixelsAt = Little(data, 10, 4);
    const quint32 infoSize = Little(data, kFileHeader, 4);
    qint64 width = 0, height = 0, bitCount = 0, compression = 0;
    // A 12-byte header stores 16-bit unsigned dimensions, while 40 bytes or more store signed
    // 32-bit ones.
    if (infoSize == 12) {
        width = Little(data, 18, 2);
        height = Little(data, 20, 2);
        bitCount = Little(data, 24, 2);
    } else if (infoSize >= 40 && data.size() >= kFileHeader + 40) {
        width = static_cast<qint32>(Little(data, 18, 4));
        height = static_cast<qint32>(Little(data, 22, 4));
        bitCount = Little(data, 28, 2);
        compression = Little(data, 30, 4);
    } else {
        return FALSE;
    }
    if (height < 0) height = -height;
    // A negative height, meaning top-down rows, is made positive above. The height must equal the
    // image height, the width must hold at least one image, and the count must stay within
    // kMaxUserImages.
    if (height != m_size.cy || width < m_size.cx || width / m_size.cx > kMaxUserImages) return FALSE;
    if (pixelsAt >= static_cast<quint32>(data.size())) return FALSE;
    constexpr qint64 kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3;
    if (compression == kRgb || compression == kBitFields) {
        // Rows are padded to 4 bytes: 100 pixels at 24 bits is 2400 bits, giving (2400+31)/32*4 =
        // 300 bytes.
        const qint64 stride = (width * bitCount + 31) / 32 * 4;
        if (pixelsAt + stride * height > data.size()) return FALSE;
    } else if (compression == kRle8 || compression == kRle4) {
        if (!RunLengthStreamEnds(data, pixelsAt, compression == kRle4)) return FALSE;
    } else {
        return FALSE;
    }

    auto image = std::make_unique<QImage>();
    if (!image->loadFromData(data, "BMP") || image->isNull()) return FALSE;
    // The decoded size is checked again, since the count below depends on it.
    if (image->height() != m_size.cy || image->width() < m_size.cx) return FALSE;
    // Leftover columns are dropped: a width of 40 with 16-pixel images gives 2 images.
    m_count = image->width() / m_size.cx;
    m_strip = std::make_unique<Strip>(Strip{std::move(*image)});
    return TRUE;
}

BOOL CMFCToolBarImages::PrepareDrawImage(CAfxDrawState& ds, CSize sizeImageDest, BOOL bFadeInactive)
{
    ds.sizeImage = m_size;
    ds.sizeDest = sizeImageDest;
    ds.bFadeInactive = bFadeInactive;
    m_drawState = ds;
    m_drawing = true;
    return IsValid();
}

BOOL CMFCToolBarImages::Draw(CDC* pDC, int x, int y, int iImage, BOOL, BOOL bDisabled)
{
    auto* dc = dynamic_cast<CPainterDC*>(pDC);
    // Drawing is refused outside a prepared draw, on a DC that is not a painter DC, or for an
    // index outside the strip.
    if (!m_drawing || !dc || !m_strip || iImage < 0 || iImage >= m_count) return FALSE;
    QImage image = m_strip->image.copy(iImage * m_size.cx, 0, m_size.cx, m_size.cy);
    if (bDisabled) {
        image = image.convertToFormat(QImage::Format_ARGB32);
        for (int row = 0; row < image.height(); ++row) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
            for (int col = 0; col < image.width(); ++col) {
                // Halving and adding 128 lightens the image into the 128..255 range: black becomes
                // 128 and white stays 255.
                const int grey = 128 + qGray(line[col]) / 2;
                line[col] = qRgba(grey, grey, grey, qAlpha(line[col]));
            }
        }
    }
    const SIZE dest = m_drawState.sizeDest;
    // A positive destination size scales the image to it; otherwise the image is drawn at its own
    // size.
    if (dest.cx > 0 && dest.cy > 0) {
        dc->GetPainter().drawImage(QRect(x, y, dest.cx, dest.cy), image);
    } else {
        dc->GetPainter().drawImage(QPoint(x, y), image);
    }
    return TRUE;
}

void CMFCToolBarImages::EndDrawImage(CAfxDrawState&)
{
    m_drawing = false;
}

void ToolBarImagesAccess::SetImages(CMFCToolBarImages& collection, const std::vector<QImage>& images, int width)
{
    int height = 0;
    for (const QImage& image : images) height = std::max(height, image.height());
    collection.m_strip.reset();
    collection.m_count = 0;
    if (images.empty() || height == 0 || width <= 0) return;
    auto strip = std::make_unique<QImage>(width * static_cast<int>(images.size()), height,
                                          QImage::Format_ARGB32_Premultiplied);
    // The strip is transparent first, so images narrower or shorter than a slot leave clear space.
    strip->fill(Qt::transparent);
    QPainter painter(strip.get());
    for (std::size_t i = 0; i < images.size(); ++i) painter.drawImage(QPoint(width * static_cast<int>(i), 0), images[i]);
    painter.end();
    collection.m_strip = std::make_unique<CMFCToolBarImages::Strip>(CMFCToolBarImages::Strip{std::move(*strip)});
    // The image size becomes the given width by the tallest image's height.
    collection.m_size = SIZE{width, height};
    collection.m_count = static_cast<int>(images.size());
}

const QImage* ToolBarImagesAccess::GetStrip(const CMFCToolBarImages& collection)
{
    return collection.m_strip ? &collection.m_strip->image : nullptr;
}
