/*
 * Decides, before the toolkit starts, whether there is a display to show windows on, and prints
 * the reason to standard error when there is not.
 */
#include "classlib/app/display_check.h"

#include <X11/Xlib.h>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

bool AfxDisplayAvailable(int argc, char** argv)
{
    std::string platform = Environment("QT_QPA_PLATFORM");
    std::string display = Environment("DISPLAY");
    // The -platform and -display options override the environment, and a later one overrides an
    // earlier one.
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string option = argv[i];
        if (option == "-platform") platform = argv[i + 1];
        if (option == "-display") display = argv[i + 1];
    }
    // Only the plugin name is compared, so "xcb:arg" becomes "xcb". A value without ':' or ';' is
    // kept whole.
    platform = platform.substr(0, platform.find_first_of(":;"));
    // The toolkit picks Wayland by itself when its display is set.
    if (!platform.empty() && platform != "xcb") return true;
    if (platform.empty() && !Environment("WAYLAND_DISPLAY").empty()) return true;

    const std::string program = argc > 0 && argv[0] ? argv[0] : "program";
    // Only the last path component is used in messages, so "/usr/bin/zorbel" prints as "zorbel".
    const std::string name = program.substr(program.find_last_of('/') + 1);
    if (display.empty()) {
        std::fprintf(stderr, "%s: no display to show its windows on (DISPLAY is not set); start it in a desktop "
                             "session or under xvfb-run\n", name.c_str());
        return false;
    }
    // The connection is opened only to test that the display answers, and it is closed again at
    // once.
    Display* connection = XOpenDisplay(display.c_str());
    if (!connection) {
        std::fprintf(stderr, "%s: cannot open the display \"%s\"\n", name.c_str(), display.c_str());
        return false;
    }
    XCloseDisplay(connection);
    return true;
}
