#pragma once

// The class library's entry routine: makes the Qt application, takes the
// program title from string 57344 when the application object has none, runs
// InitInstance, the message loop and ExitInstance. SIGTERM and SIGINT, at any
// moment, end the modal loops and then close the main window normally.
// Returns the process exit code.
int AfxWinMain(int argc, char** argv);

#include <string>
#include <vector>

class CWinApp;

// Start-up of the application object on a running QApplication, as the entry
// routine does it before the message loop: InitApplication, the program title,
// the idle updates, then InitInstance with the given arguments. Returns the
// result of InitInstance. Tests start programs in-process with it.
bool AfxStartApplication(CWinApp* app, const std::vector<std::string>& arguments);
