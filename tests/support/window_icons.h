#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "classlib/res/resource_set.h"

// Whether an icon shows the picture of the resource set's icon iconId.
inline bool ShowsIcon(const QIcon& icon, unsigned iconId)
{
    const ImageResource* resource = AfxGetResourceSet().FindIcon(iconId);
    if (!resource || icon.isNull()) return false;
    const QImage wanted = QPixmap(resource->xpm.data()).toImage().convertToFormat(QImage::Format_ARGB32);
    return icon.pixmap(wanted.size()).toImage().convertToFormat(QImage::Format_ARGB32) == wanted;
}
