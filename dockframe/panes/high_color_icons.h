#pragma once

// The application's high-colour flag as the panes read it when they load
// their images: TRUE selects the 24-bit twins. The application hands its
// m_highColorIcons over before the main frame creates the panes.
void SetPaneHighColorIcons(bool highColor);
bool PaneHighColorIcons();
