#pragma once

// The one decoder of the resource set's images (XPM text). Internal to the
// class library.

#include <QPixmap>
#include <vector>

#include "classlib/core/types.h"

enum class ResourceImageKind {
    Bitmap,       // as drawn: an image list applies its own mask colour
    ButtonStrip,  // tool-bar and menu images: the background is transparent
    Icon,         // transparent where the icon says so
};

// Bitmap or icon id of the running program's resource set; a null pixmap
// when there is none or its text does not decode. Button strips are drawn on
// grey (192, 192, 192) or magenta (255, 0, 255); both become transparent, so
// the images show the background of the bar or menu they are drawn on.
QPixmap AfxLoadResourceImage(ResourceImageKind kind, UINT id);
// The colour depth a bitmap was drawn in: 4 bits for 16 colours or fewer, else 24.
int AfxResourceBitmapDepth(UINT id);
// An image strip cut into images of the given width, left to right, at full height.
std::vector<QPixmap> AfxCutImageStrip(const QPixmap& strip, int imageWidth);
