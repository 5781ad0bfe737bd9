/*
 * Gives the time and the documents folder from a value set beforehand, or else asks the platform
 * afresh at each call.
 */
#include "pelmora/AppServices.h"

#include <QDir>
#include <QStandardPaths>

namespace pelmora {

QDateTime AppServices::now() const {
    return clock_ ? clock_() : QDateTime::currentDateTime();
}

// Goes through now(), so a fixed time fixes the date too.
QDate AppServices::today() const {
    return now().date();
}

void AppServices::setFixedTime(const QDateTime& moment) {
    clock_ = [moment] { return moment; };
}

QString AppServices::wantedDocumentsDir() const {
    return documentsDir_.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                   : documentsDir_;
}

QString AppServices::documentsDir() const {
    const QString dir = wantedDocumentsDir();
    // An empty name never reaches mkpath, which also succeeds for an existing folder.
    if (dir.isEmpty() || !QDir().mkpath(dir))
        return {};
    return QDir(dir).absolutePath();
}

} // namespace pelmora
