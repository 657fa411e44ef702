/*
 * Holds the panes' high-colour flag, which is true until SetPaneHighColorIcons changes it.
 */
#include "dockframe/panes/high_color_icons.h"

namespace {
bool g_highColorIcons = true;
}

void SetPaneHighColorIcons(bool highColor)
{
    g_highColorIcons = highColor;
}

bool PaneHighColorIcons()
{
    return g_highColorIcons;
}
