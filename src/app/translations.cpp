/*
 * Loads Qt translators into the application. Each is parented to the application object, so it
 * lives as long as that object; a catalog that fails to load is deleted and never installed.
 */
#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tamvero {

namespace {

// Ours are built into the program.
const QString kOwnCatalogs = QStringLiteral(":/i18n");

void Install(const QString& name, const QString& folder) {
    auto* catalog = new QTranslator(QCoreApplication::instance());
    // Looks in folder for name, "_" and then each UI language of the default locale.
    if (catalog->load(QLocale(), name, QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(catalog);
    else
        delete catalog;
}

}  // namespace

void InstallTranslations() {
    // The last installed is asked first.
    auto* english = new QTranslator(QCoreApplication::instance());
    // Loaded by its fixed name whatever the locale, and installed first, so every later catalog is
    // asked before it.
    if (english->load(QStringLiteral("tamvero_en"), kOwnCatalogs))
        QCoreApplication::installTranslator(english);
    Install(QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    Install(QStringLiteral("qt"), kOwnCatalogs);
    Install(QStringLiteral("tamvero"), kOwnCatalogs);
}

}  // namespace tamvero
