#include "classlib/framex/toolbar_images.h"

#include <QFile>
#include <QImage>
#include <unistd.h>

#include "classlib/core/regular_file.h"
#include "classlib/framex/cmfctoolbar.h"

CMFCToolBarImages::CMFCToolBarImages() = default;
CMFCToolBarImages::~CMFCToolBarImages()
{
    if (CMFCToolBar::GetUserImages() == this) CMFCToolBar::SetUserImages(nullptr);
}

namespace {

quint32 Little(const QByteArray& data, qsizetype at, int bytes)
{
    quint32 value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(data[at + i]);
    return value;
}

// Whether a run-length stream starting at pos reaches its end-of-bitmap mark
// inside the data (a cut-off stream would leave the rest to be made up).
bool RunLengthStreamEnds(const QByteArray& data, qsizetype pos, bool fourBit)
{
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
        const qsizetype bytes = fourBit ? (value + 1) / 2 : value;  // literal pixels, padded to a word
        pos += bytes + (bytes & 1);
    }
    return false;
}

}  // namespace

BOOL CMFCToolBarImages::Load(const char* lpszBmpFileName, DWORD nMaxFileSize)
{
    m_strip.reset();
    m_count = 0;
    if (!lpszBmpFileName || m_size.cx <= 0 || m_size.cy <= 0) return FALSE;
    const int fd = AfxOpenRegularFile(lpszBmpFileName);
    if (fd < 0) return FALSE;
    QFile file;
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
    if (data.size() < kFileHeader + 16 || data[0] != 'B' || data[1] != 'M') return FALSE;
    const quint32 pixelsAt = Little(data, 10, 4);
    const quint32 infoSize = Little(data, kFileHeader, 4);
    qint64 width = 0, height = 0, bitCount = 0, compression = 0;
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
    if (height != m_size.cy || width < m_size.cx || width / m_size.cx > kMaxUserImages) return FALSE;
    if (pixelsAt >= static_cast<quint32>(data.size())) return FALSE;
    constexpr qint64 kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3;
    if (compression == kRgb || compression == kBitFields) {
        const qint64 stride = (width * bitCount + 31) / 32 * 4;
        if (pixelsAt + stride * height > data.size()) return FALSE;
    } else if (compression == kRle8 || compression == kRle4) {
        if (!RunLengthStreamEnds(data, pixelsAt, compression == kRle4)) return FALSE;
    } else {
        return FALSE;
    }

    auto image = std::make_unique<QImage>();
    if (!image->loadFromData(data, "BMP") || image->isNull()) return FALSE;
    if (image->height() != m_size.cy || image->width() < m_size.cx) return FALSE;
    m_count = image->width() / m_size.cx;
    m_strip = std::move(image);
    return TRUE;
}
