/*
 * Style bits for list boxes created as pane children.
 */
#pragma once

#include "classlib/dialogs/controls.h"
#include "classlib/res/dialog_template.h"

// List-box styles.
constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x0100;
constexpr DWORD WS_HSCROLL = 0x00100000;

