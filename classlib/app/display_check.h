#pragma once

// Whether the window system that the toolkit is about to use can be reached.
// When it cannot (an X11 platform with no display set, or a display that does
// not answer), prints one line saying so to standard error and returns false,
// before the toolkit would abort. Other platforms are left to the toolkit.
bool AfxDisplayAvailable(int argc, char** argv);
