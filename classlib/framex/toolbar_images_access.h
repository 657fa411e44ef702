#pragma once

// Filling image collections that the class library makes itself (the shared
// command images, a tool bar's own images). Internal to the class library.

#include <QImage>
#include <vector>

#include "classlib/framex/toolbar_images.h"

class ToolBarImagesAccess {
public:
    // The collection becomes the images side by side, each in a cell as wide
    // as width and as high as the highest image.
    static void SetImages(CMFCToolBarImages& collection, const std::vector<QImage>& images, int width);
    // The collection's images side by side (null when empty).
    static const QImage* GetStrip(const CMFCToolBarImages& collection);
};
