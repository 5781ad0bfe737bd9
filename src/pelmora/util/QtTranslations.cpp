/*
 * Installs one fixed Qt catalogue as a translator owned by the application object; a failed load
 * leaves the application's translators as they were.
 */
#include "pelmora/util/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QTranslator>

Q_LOGGING_CATEGORY(lcTranslations, "pelmora.translations")

namespace pelmora {

bool QtTranslations::install(QCoreApplication& app) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* translator = new QTranslator(&app);
    if (!translator->load(catalogue, folder)) {
        qCWarning(lcTranslations).noquote()
            << "Qt's Portuguese texts are not installed:" << catalogue << "in" << folder;
        delete translator;
        return false;
    }
    // Installing does not take ownership; the application, as parent, keeps the translator alive.
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace pelmora
