#include "classlib/framex/command_images.h"

#include <QImage>
#include <QPixmap>
#include <map>

#include "classlib/res/resource_set.h"

namespace {

// Kept as images: they may outlive the application object at exit, pixmaps may not.
std::map<UINT, QImage>& Images()
{
    static std::map<UINT, QImage> images;
    return images;
}

}  // namespace

void AfxSetCommandImage(UINT nCmd, const QPixmap& image)
{
    Images()[nCmd] = image.toImage();
}

QPixmap AfxGetCommandImage(UINT nCmd)
{
    const auto it = Images().find(nCmd);
    return it == Images().end() ? QPixmap() : QPixmap::fromImage(it->second);
}

bool AfxLoadImageStrip(UINT nBitmapId, int imageWidth, std::vector<QPixmap>& images)
{
    images.clear();
    const ImageResource* bitmap = AfxGetResourceSet().FindBitmap(nBitmapId);
    if (!bitmap || bitmap->xpm.empty() || imageWidth <= 0) return false;
    const QPixmap strip(bitmap->xpm.data());
    if (strip.isNull()) return false;
    for (int x = 0; x + imageWidth <= strip.width(); x += imageWidth) {
        images.push_back(strip.copy(x, 0, imageWidth, strip.height()));
    }
    return true;
}
