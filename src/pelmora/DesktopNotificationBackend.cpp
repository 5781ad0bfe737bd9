#include "pelmora/DesktopNotificationBackend.h"

#include "pelmora/AlertBox.h"
#include "pelmora/util/AppPaths.h"
#include "pelmora/util/MailComposerLauncher.h"
#include "pelmora/util/MailDraft.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QSaveFile>
#include <QUrl>
#include <QWidget>

Q_LOGGING_CATEGORY(lcDesktopMail, "pelmora.notification.desktop")

namespace pelmora {

namespace {
// Drafts older than this are left to nobody: the mail program has long read them.
constexpr qint64 draftLifetimeSecs = 24 * 60 * 60;

QWidget* alertParent() {
    // Never another alert: closing that one would take this one with it.
    QWidget* active = QApplication::activeWindow();
    while (active && qobject_cast<QMessageBox*>(active))
        active = active->parentWidget() ? active->parentWidget()->window() : nullptr;
    if (active)
        return active;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        if (w->isVisible() && w->isWindow() && !qobject_cast<QMessageBox*>(w))
            return w;
    }
    return nullptr;
}

void removeOldDrafts(const QDir& outbox) {
    const QDateTime limit = QDateTime::currentDateTime().addSecs(-draftLifetimeSecs);
    const auto files = outbox.entryInfoList({QStringLiteral("*.eml"), QStringLiteral("*.html")}, QDir::Files);
    for (const QFileInfo& f : files) {
        if (f.lastModified() < limit)
            QFile::remove(f.absoluteFilePath());
    }
}
} // namespace

QString DesktopNotificationBackend::outboxDir() {
    return QDir(AppPaths::storageDir()).absoluteFilePath(QStringLiteral("outbox"));
}

QString DesktopNotificationBackend::writeDraft(const QString& subject, const QString& message) {
    QDir outbox(outboxDir());
    if (!outbox.mkpath(QStringLiteral("."))) {
        qCWarning(lcDesktopMail) << "the outbox folder could not be made";
        return {};
    }
    // Drafts hold patient data: the folder and each draft are the user's alone.
    QFile::setPermissions(outbox.absolutePath(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    removeOldDrafts(outbox);
    const QDateTime now = QDateTime::currentDateTime();
    QString name = QStringLiteral("rascunho-%1.eml").arg(now.toString(QStringLiteral("yyyyMMdd-hhmmsszzz")));
    for (int n = 2; outbox.exists(name); ++n)
        name = QStringLiteral("rascunho-%1-%2.eml")
                   .arg(now.toString(QStringLiteral("yyyyMMdd-hhmmsszzz")))
                   .arg(n);
    const QString path = outbox.absoluteFilePath(name);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(MailDraft(subject, message).toBytes(now)) < 0 || !file.commit()) {
        qCWarning(lcDesktopMail) << "the draft could not be written:" << file.errorString();
        return {};
    }
    return path;
}

void DesktopNotificationBackend::sendMail(const QString& subject, const QString& message) {
    const QString path = writeDraft(subject, message);
    if (path.isEmpty())
        return;
    MailComposerLauncher::open(subject, message, path);
}

void DesktopNotificationBackend::alert(const QString& title, const QString& message) {
    auto* box = new AlertBox(title, message, alertParent());
    box->open();
}

} // namespace pelmora
