#pragma once

#include "classlib/res/dialog_template.h"

// Dialog templates 130 (filter design) and 131 (sine input) of pendrel.
const DialogTemplate& PendrelDesignDialogTemplate();
const DialogTemplate& PendrelSineDialogTemplate();
