/*
 * Loads the toolkit's own Japanese catalog (qt_ja_JP, falling back to qt_ja) from the toolkit's
 * translations directory and installs it at most once.
 */
#include "classlib/app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool AfxInstallToolkitTranslations()
{
    static QTranslator* installed = nullptr;
    // Without an application nothing is cached, so a later call can still install; after a success
    // every call returns true.
    if (installed || !qApp) return installed != nullptr;
    auto* translator = new QTranslator(qApp);
    if (!translator->load(QLocale(QLocale::Japanese, QLocale::Japan), "qt", "_",
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // On a failed load nothing is kept, so the next call tries again.
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}
