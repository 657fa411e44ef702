#pragma once

#include "classlib/core/types.h"

// Key-lock states for the status-bar indicators (ID_INDICATOR_CAPS, _NUM,
// _SCRL, _KANA). Qt reports no lock states, so they are followed from the
// lock keys' presses seen by the program; every lock starts off.
bool AfxIsLockOn(UINT indicatorId);
void AfxSetLockState(UINT indicatorId, bool on);
// Installs the application-wide key watch (once).
void AfxTrackKeyLocks();
