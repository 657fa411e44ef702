/*
 * Builds the image and a QPainter on it inside the ImagePainter base. As the first base it is
 * complete before CPainterDC takes the painter. At destruction CPainterDC restores the painter
 * first, then the painter ends before the owned image is freed.
 */
#include "classlib/gdi/image_dc.h"

#include <QImage>
#include <QPainter>

namespace gdi_detail {

ImagePainter::ImagePainter(int width, int height)
    : ownImage(std::make_unique<QImage>(width, height, QImage::Format_RGB32)), image(ownImage.get())
{
    // The owned image is filled before the painter opens on it.
    image->fill(Qt::white);
    painter = std::make_unique<QPainter>(image);
}

ImagePainter::ImagePainter(QImage& target) : image(&target), painter(std::make_unique<QPainter>(image)) {}

ImagePainter::~ImagePainter() = default;

}  // namespace gdi_detail

CImageDC::CImageDC(int width, int height) : ImagePainter(width, height), CPainterDC(*painter) {}

CImageDC::CImageDC(QImage& target) : ImagePainter(target), CPainterDC(*painter) {}
