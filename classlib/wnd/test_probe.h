#pragma once

class QDialog;

// Hooks that let a test drive a program started as a process; inert unless
// the environment names them.
//   AFX_READY_FD=n       the program writes lines to descriptor n: "start" once
//                        termination signals are caught, "idle" when the message
//                        loop first goes idle, "modal <text>" as a modal loop
//                        starts (a message box's text, else the dialog's title)
//                        and "ran <id>" after the test command.
//   AFX_TEST_COMMAND=id  sends WM_COMMAND id to the main window once the
//                        message loop is idle.

// Reads the environment and reports "start"; the entry routine calls it.
void AfxProbeStart();
void AfxProbeModalLoop(const QDialog& dialog);
