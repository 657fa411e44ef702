#pragma once

#include <QFont>
#include <string>

#include "classlib/dialogs/dialog_units.h"

// The dialog font of a template: its face mapped to an installed face
// ("ＭＳ Ｐゴシック" and "MS UI Gothic" to IPA P Gothic) at the point size's
// pixel height on the screen, and its dialog base units (class library only).
QFont DialogFont(const std::string& face, int pointSize);
DialogBaseUnits DialogFontBaseUnits(const QFont& font);
