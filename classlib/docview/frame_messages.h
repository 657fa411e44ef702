#pragma once

// Messages that documents send to the frame windows holding their views;
// the frames answer them in their message maps.

#include "classlib/core/types.h"

// The document's title or its number of frames changed: the frame sets its
// title again (OnUpdateFrameTitle(TRUE)).
constexpr UINT WM_AFX_UPDATEFRAMETITLE = 0x0380;
