#pragma once

#include <QFont>

#include "classlib/gdi/cfont.h"

class QPaintDevice;

// The installed font that draws `font` on `device`, sized so that a positive
// height is the cell height (ascent plus descent) in device pixels.
// Faces: Japanese ones (ＭＳ Ｐゴシック, MS UI Gothic, ...) map to IPA Gothic;
// an installed face is used as it is; otherwise "Courie..." and the modern
// family map to a monospaced face, "Roman", "Times..." and the roman family to
// a serif face, everything else to a sans-serif face. Width and orientation are
// not used.
QFont InstalledFont(const FontAttributes& font, const QPaintDevice* device);
