/*
 * Holds bitmaps loaded from resources as pixmaps, and cuts them into equally sized images for an
 * image list. A bitmap's pixmap is replaced only after the new one has loaded. An image list must
 * be created with an image size before Add cuts anything into it. The cut images keep their order,
 * so an index always names the same image.
 */
#include "classlib/panes/cimagelist.h"
#include "classlib/panes/cimagelist_internal.h"

#include <QBitmap>
#include <QPixmap>
#include <vector>

#include "classlib/res/resource_image.h"

struct CBitmap::Pixmap {
    QPixmap pixmap;
};

CBitmap::CBitmap() = default;
CBitmap::~CBitmap() = default;

BOOL CBitmap::LoadBitmap(UINT nIDResource)
{
    auto pixmap = std::make_unique<Pixmap>(Pixmap{AfxLoadResourceImage(ResourceImageKind::Bitmap, nIDResource)});
    if (pixmap->pixmap.isNull()) return FALSE;
    m_bitsPixel = static_cast<WORD>(AfxResourceBitmapDepth(nIDResource));
    m_pixmap = std::move(pixmap);
    return TRUE;
}

int CBitmap::GetBitmap(BITMAP* pBitMap) const
{
    if (!m_pixmap) return 0;
    pBitMap->bmWidth = m_pixmap->pixmap.width();
    pBitMap->bmHeight = m_pixmap->pixmap.height();
    pBitMap->bmBitsPixel = m_bitsPixel;
    return static_cast<int>(sizeof(BITMAP));
}

struct CImageList::Images {
    std::vector<QPixmap> list;
};

CImageList::CImageList() : m_images(std::make_unique<Images>()) {}
CImageList::~CImageList() = default;

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int, int)
{
    if (m_created || cx <= 0 || cy <= 0) return FALSE;
    m_cx = cx;
    m_cy = cy;
    m_flags = nFlags;
    m_created = TRUE;
    return TRUE;
}

int CImageList::Add(CBitmap* pbmImage, COLORREF crMask)
{
    if (!m_created || !pbmImage || !pbmImage->m_pixmap) return -1;
    QPixmap strip = pbmImage->m_pixmap->pixmap;
    if (m_flags & ILC_MASK) {
        // COLORREF keeps red in the low byte: 0x00FF00FF gives red 255, green 0 and blue 255.
        const QColor mask(crMask & 0xFF, (crMask >> 8) & 0xFF, (crMask >> 16) & 0xFF);
        strip.setMask(strip.createMaskFromColor(mask, Qt::MaskInColor));
    }
    const int first = GetImageCount();
    // Only whole images are cut: a 40-pixel strip with cx 16 yields images at x 0 and 16, and the
    // last 8 pixels are dropped.
    for (int x = 0; x + m_cx <= strip.width(); x += m_cx) m_images->list.push_back(strip.copy(x, 0, m_cx, m_cy));
    return first;
}

BOOL CImageList::DeleteImageList()
{
    if (!m_created) return FALSE;
    m_images->list.clear();
    m_created = FALSE;
    // After deletion, Create may be called again with a new size.
    m_cx = m_cy = 0;
    m_flags = 0;
    return TRUE;
}

int CImageList::GetImageCount() const
{
    return static_cast<int>(m_images->list.size());
}

const QPixmap* ImageListInternal::Image(const CImageList& list, int nImage)
{
    if (nImage < 0 || nImage >= list.GetImageCount()) return nullptr;
    return &list.m_images->list[static_cast<std::size_t>(nImage)];
}
