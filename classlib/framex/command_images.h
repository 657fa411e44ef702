#pragma once

#include "classlib/core/types.h"

class CMFCToolBarImages;
class QMenu;
class QPixmap;

// The image collection of the tool bars: the image of each command that a
// loaded tool bar or AddToolBarForImageCollection brought in, numbered in the
// order the commands first came. Menus and tree controls show these images
// next to their commands.
void AfxSetCommandImage(UINT nCmd, const QPixmap& image);
// The image of a command; a null pixmap when it has none.
QPixmap AfxGetCommandImage(UINT nCmd);
// The number of a command's image in the shared collection, -1 when it has none.
int AfxGetCommandImageIndex(UINT nCmd);
// The collection itself, every command image by its number.
CMFCToolBarImages& AfxGetSharedCommandImages();
// Puts each command's image beside its item in menu and its sub-menus.
void AfxSetMenuImages(QMenu* menu);
