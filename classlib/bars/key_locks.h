#pragma once

#include <optional>

#include "classlib/core/types.h"

// Key-lock states for the status-bar indicators (ID_INDICATOR_CAPS, _NUM,
// _SCRL, _KANA), as the window system reports them. They are read at start,
// on every key event and whenever the application becomes active again.
// Where the platform cannot tell (Wayland, offscreen) every lock reads off,
// so the indicators show nothing rather than a guess.
bool AfxIsLockOn(UINT indicatorId);

// Reads the lock of one indicator; nullopt when the platform cannot tell.
using LockStateReader = std::optional<bool> (*)(UINT indicatorId);
// The window system's reader (X11: the keyboard extension's indicators).
std::optional<bool> AfxReadPlatformLockState(UINT indicatorId);
// Replaces the reader (nullptr: the platform's) and reads the locks again.
void AfxSetLockStateReader(LockStateReader reader);
// Reads every lock again.
void AfxRefreshLockStates();
// Installs the application-wide key watch (once) and reads the locks.
void AfxTrackKeyLocks();
