// The lock states from the X server's keyboard extension. Kept apart: the X
// headers' macros (None, KeyPress, Bool) clash with Qt's names.
#include <QGuiApplication>
#include <optional>

#include "classlib/bars/key_locks.h"
#include "classlib/core/ids.h"

#if QT_CONFIG(xcb)
#include <X11/XKBlib.h>
#endif

// Returns nullopt without an X11 display, without the keyboard extension, or for any id other than
// the four indicators.
std::optional<bool> AfxReadPlatformLockState(UINT indicatorId)
{
#if QT_CONFIG(xcb)
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display) return std::nullopt;
    // Checked once per process, against the display seen on the first call.
    static const bool hasExtension = [display] {
        int opcode = 0, event = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
        return XkbQueryExtension(display, &opcode, &event, &error, &major, &minor) != False;
    }();
    if (!hasExtension) return std::nullopt;
    const char* name = nullptr;
    switch (indicatorId) {
    case ID_INDICATOR_CAPS: name = "Caps Lock"; break;
    case ID_INDICATOR_NUM: name = "Num Lock"; break;
    case ID_INDICATOR_SCRL: name = "Scroll Lock"; break;
    case ID_INDICATOR_KANA: name = "Kana"; break;
    default: return std::nullopt;
    }
    // With only-if-exists True, an atom the server has never named yields None, so that indicator
    // reads as unknown instead of off.
    const Atom atom = XInternAtom(display, name, True);
    Bool on = False;
    // A false return means the server has no indicator by that name.
    if (atom == None || !XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr)) return std::nullopt;
    return on != False;
#else
    (void)indicatorId;
    // Builds without X11 support never know any lock.
    return std::nullopt;
#endif
}
