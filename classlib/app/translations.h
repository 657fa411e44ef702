#pragma once

// Installs the toolkit's Japanese translations (once), so that its standard
// dialogs (open, save as, print, page setup, print preview) and message-box
// buttons speak the programs' language. Without the translation files the
// dialogs stay in English. Returns whether the translations were found.
bool AfxInstallToolkitTranslations();
