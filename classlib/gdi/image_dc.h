#pragma once

#include <memory>

#include "classlib/gdi/painter_dc.h"

class QImage;

namespace gdi_detail {

// The image and its painter, made before the painter context that uses them.
struct ImagePainter {
    ImagePainter(int width, int height);
    explicit ImagePainter(QImage& target);
    ~ImagePainter();

    std::unique_ptr<QImage> ownImage;
    QImage* image;
    std::unique_ptr<QPainter> painter;
};

}  // namespace gdi_detail

// A device context that paints into an image: one it owns, white at first, or
// one it is given. The painting is in the image at once.
class CImageDC : private gdi_detail::ImagePainter, public CPainterDC {
public:
    CImageDC(int width, int height);
    explicit CImageDC(QImage& target);

    const QImage& Image() const { return *image; }
};
