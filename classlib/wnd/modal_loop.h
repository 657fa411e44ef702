#pragma once

class QDialog;

// Every modal loop of the class library runs here, so that a request to end
// the program can meet it: the request ends the running modal loops first
// and closes the main window only once control is back in the message loop.

// Runs the dialog's modal loop and returns its result. While the program is
// ending no loop starts: the dialog counts as rejected at once.
int AfxRunModalLoop(QDialog& dialog);

// Number of modal loops running.
int AfxModalLoopDepth();

// Asks the program to end: ends the running modal loops as rejected, then
// sends WM_CLOSE to the main window from the message loop.
void AfxRequestQuit();
