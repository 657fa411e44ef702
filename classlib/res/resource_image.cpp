/*
 * Turns the resource set's XPM text into pixmaps. Find looks up an icon or a bitmap and treats an
 * empty entry as missing. Button strips also get their grey and magenta background made
 * transparent, and AfxCutImageStrip cuts a strip into equal images. AfxResourceBitmapDepth reads
 * the colour count from the XPM header.
 */
#include "classlib/res/resource_image.h"

#include <QImage>
#include <cstdio>

#include "classlib/res/resource_set.h"

namespace {

const ImageResource* Find(ResourceImageKind kind, UINT id)
{
    const ResourceSet& set = AfxGetResourceSet();
    const ImageResource* image = kind == ResourceImageKind::Icon ? set.FindIcon(id) : set.FindBitmap(id);
    return image && !image->xpm.empty() ? image : nullptr;
}

QPixmap WithTransparentBackground(const QPixmap& strip)
{
    // Converted to ARGB32 so each pixel has an alpha channel to clear.
    QImage image = strip.toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb grey = qRgb(192, 192, 192);
    const QRgb magenta = qRgb(255, 0, 255);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Only exact matches count; a pixel one step off grey stays opaque.
            if (line[x] == grey || line[x] == magenta) line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return QPixmap::fromImage(image);
}

}  // namespace

QPixmap AfxLoadResourceImage(ResourceImageKind kind, UINT id)
{
    const ImageResource* resource = Find(kind, id);
    if (!resource) return {};
    // QPixmap reads the XPM lines directly from the stored array.
    const QPixmap image(resource->xpm.data());
    if (image.isNull() || kind != ResourceImageKind::ButtonStrip) return image;
    return WithTransparentBackground(image);
}

int AfxResourceBitmapDepth(UINT id)
{
    const ImageResource* resource = Find(ResourceImageKind::Bitmap, id);
    if (!resource) return 0;
    // The XPM header: width, height, colour count, characters per pixel.
    int width = 0, height = 0, colours = 0;
    std::sscanf(resource->xpm.front(), "%d %d %d", &width, &height, &colours);
    // If the header cannot be read, colours stays 0 and the result is 4; a header of "16 15 256 1"
    // gives 24.
    return colours <= 16 ? 4 : 24;
}

std::vector<QPixmap> AfxCutImageStrip(const QPixmap& strip, int imageWidth)
{
    std::vector<QPixmap> images;
    if (imageWidth <= 0) return images;
    // A partial image at the right end is dropped: a strip 50 wide cut at 16 gives 3 images and
    // loses the last 2 columns.
    for (int x = 0; x + imageWidth <= strip.width(); x += imageWidth) {
        images.push_back(strip.copy(x, 0, imageWidth, strip.height()));
    }
    return images;
}
