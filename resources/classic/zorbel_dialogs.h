#pragma once

#include "classlib/res/dialog_template.h"

// Dialog template 130 (signal and resolution settings) of zorbel.
const DialogTemplate& ZorbelSettingsDialogTemplate();
