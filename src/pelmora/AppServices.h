#pragma once

#include "pelmora/NotificationInterface.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>

namespace pelmora {

// What the program's own classes take from the device instead of reaching for it: the date and
// time, the folder results are saved into, and how mail contexts are made. The application owns
// one with the platform's defaults and hands it to the shell, which hands it to each screen it
// makes; a test owns its own. It outlives every class it is handed to.
class AppServices {
public:
    QDateTime now() const;
    QDate today() const;
    // The folder asked for, as the user knows it, whether it exists or not.
    QString wantedDocumentsDir() const;
    // That folder, made when missing; empty if it cannot be.
    QString documentsDir() const;
    // Makes the context of a new NotificationInterface (empty: the platform's).
    const NotificationInterface::BackendFactory& backends() const { return backends_; }

    // The clock stands still at the given moment.
    void setFixedTime(const QDateTime& moment);
    // An empty value restores the platform's own.
    void setDocumentsDir(const QString& dir) { documentsDir_ = dir; }
    void setBackends(NotificationInterface::BackendFactory factory) { backends_ = std::move(factory); }

private:
    std::function<QDateTime()> clock_; // empty: the system's clock
    QString documentsDir_;
    NotificationInterface::BackendFactory backends_;
};

} // namespace pelmora
