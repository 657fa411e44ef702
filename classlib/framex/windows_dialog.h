#pragma once

class CMDIFrameWnd;

// The windows dialog of an MDI frame: its document windows in a list, to
// activate or close; modal.
void AfxShowWindowsDialog(CMDIFrameWnd* frame);
