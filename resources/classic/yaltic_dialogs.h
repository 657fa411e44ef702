#pragma once

#include "classlib/res/dialog_template.h"

// Dialog templates 130 (input signal) and 131 (filter coefficients) of yaltic.
const DialogTemplate& YalticInputDialogTemplate();
const DialogTemplate& YalticCoefficientDialogTemplate();
