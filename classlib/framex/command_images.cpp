#include "classlib/framex/command_images.h"

#include <QImage>
#include <QPixmap>
#include <map>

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
