#pragma once

#include "classlib/panes/cimagelist.h"

class QPixmap;

struct ImageListInternal {
    // Image nImage of the list, nullptr when there is none.
    static const QPixmap* Image(const CImageList& list, int nImage);
};
