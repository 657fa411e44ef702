#pragma once

#include "classlib/core/types.h"

class QPixmap;

// The image collection of the tool bars: the image of each command that a
// loaded tool bar or AddToolBarForImageCollection brought in. Menus and tree
// controls show these images next to their commands.
void AfxSetCommandImage(UINT nCmd, const QPixmap& image);
// The image of a command; a null pixmap when it has none.
QPixmap AfxGetCommandImage(UINT nCmd);
