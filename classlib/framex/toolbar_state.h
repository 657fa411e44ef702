#pragma once

// The customised tool bars of a frame in the per-user settings (class
// library only): the user-defined bars with their names, and the buttons
// (command and user image) of every bar whose buttons differ from its
// resource. Loaded before the window layout, so that the layout can place
// the user-defined bars again.

#include <QString>

class CMDIFrameWndEx;
class QSettings;

void AfxSaveToolBarState(CMDIFrameWndEx& frame, QSettings& settings, const QString& group);
void AfxLoadToolBarState(CMDIFrameWndEx& frame, const QSettings& settings, const QString& group);
