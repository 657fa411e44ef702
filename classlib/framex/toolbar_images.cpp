#include "classlib/framex/toolbar_images.h"

#include <QFile>
#include <QImage>

#include "classlib/framex/cmfctoolbar.h"

CMFCToolBarImages::CMFCToolBarImages() = default;
CMFCToolBarImages::~CMFCToolBarImages()
{
    if (CMFCToolBar::GetUserImages() == this) CMFCToolBar::SetUserImages(nullptr);
}

BOOL CMFCToolBarImages::Load(const char* lpszBmpFileName, DWORD nMaxFileSize)
{
    m_strip.reset();
    m_count = 0;
    if (!lpszBmpFileName) return FALSE;
    QFile file(QString::fromUtf8(lpszBmpFileName));
    if (!file.open(QIODevice::ReadOnly)) return FALSE;
    // The size is checked before anything is read; the read stops at the
    // limit in case the file grows meanwhile.
    if (file.size() <= 0 || file.size() > static_cast<qint64>(nMaxFileSize)) return FALSE;
    const QByteArray data = file.read(static_cast<qint64>(nMaxFileSize) + 1);
    if (data.size() > static_cast<qsizetype>(nMaxFileSize)) return FALSE;

    // A file shorter than its header says is cut off: Qt would pad the
    // missing pixels, the images would be partly made up.
    if (data.size() < 14) return FALSE;
    const auto byte = [&data](int i) { return static_cast<quint32>(static_cast<unsigned char>(data[i])); };
    const quint32 declaredSize = byte(2) | (byte(3) << 8) | (byte(4) << 16) | (byte(5) << 24);
    if (declaredSize > static_cast<quint32>(data.size())) return FALSE;

    auto image = std::make_unique<QImage>();
    if (!image->loadFromData(data, "BMP") || image->isNull()) return FALSE;
    if (m_size.cx <= 0 || m_size.cy <= 0 || image->height() != m_size.cy || image->width() < m_size.cx) return FALSE;
    m_count = image->width() / m_size.cx;
    m_strip = std::move(image);
    return TRUE;
}
