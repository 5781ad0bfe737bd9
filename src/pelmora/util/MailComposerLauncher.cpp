/*
 * Hands a finished mail to the first desktop mail program that can be started. open() looks for
 * each program only when its turn comes; a missing program, an unwritable body file or a failed
 * start leads on to the next way, and the result names the one that took the mail. Lookups share a
 * process-wide override that, once set, replaces both PATH and the fixed Thunderbird places. A
 * result other than None means a program or handler was started, not that a message was sent.
 */
#include "pelmora/util/MailComposerLauncher.h"

#include "pelmora/util/MailDraft.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <optional>

Q_LOGGING_CATEGORY(lcComposer, "pelmora.notification.composer")

namespace pelmora {

namespace {

struct SearchPlaces {
    QStringList pathDirs;
    QStringList thunderbirdLocations;
};

// Unset means the machine's real places, while set with empty lists means nothing can be found;
// the optional keeps the two apart.
std::optional<SearchPlaces>& searchOverride() {
    static std::optional<SearchPlaces> places;
    return places;
}

QString findInPath(const QString& name) {
    const auto& places = searchOverride();
    if (!places)
        return QStandardPaths::findExecutable(name);
    // An empty list would mean PATH to QStandardPaths.
    return places->pathDirs.isEmpty() ? QString() : QStandardPaths::findExecutable(name, places->pathDirs);
}

QString percentEncoded(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// The HTML body beside the draft, readable by the user alone; empty when it cannot be written.
QString writeBodyFile(const QString& draftPath, const QString& html) {
    const QFileInfo draft(draftPath);
    // completeBaseName() drops only the last suffix: "result.v2.eml" gives "result.v2.html".
    const QString path = draft.dir().absoluteFilePath(draft.completeBaseName() + QStringLiteral(".html"));
    QFile file(path);
    const QByteArray bytes = html.toUtf8();
    // The permissions are passed to open() itself, so a new file has them from its creation.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(bytes) != bytes.size()) {
        qCWarning(lcComposer) << "the body file for the mail program could not be written:"
                              << file.errorString();
        file.remove();
        return {};
    }
    return path;
}

bool launch(const QString& program, const QStringList& arguments) {
    // Detached, so the mail program can outlive this one; true tells that it started, not what it
    // did with its arguments.
    if (QProcess::startDetached(program, arguments))
        return true;
    qCWarning(lcComposer) << "mail program did not start:" << program;
    return false;
}

} // namespace

QString MailComposerLauncher::thunderbirdComposeArgument(const QString& subject, const QString& bodyPath) {
    // Both values go into a single arg() call because encoded text contains percent signs: a comma
    // becomes "%2C", and a second, chained arg() would take its "%2" for the place of the path.
    return QStringLiteral("format=html,subject=%1,message=%2")
        .arg(percentEncoded(subject), percentEncoded(bodyPath));
}

QString MailComposerLauncher::evolutionMailto(const QString& subject, const QString& plainText) {
    // The line breaks of the body travel as "%0D%0A", since MailDraft::plainText() ends lines with
    // CRLF.
    return QStringLiteral("mailto:?subject=%1&body=%2")
        .arg(percentEncoded(subject), percentEncoded(plainText));
}

QStringList MailComposerLauncher::defaultThunderbirdLocations() {
    return {QStringLiteral("/usr/bin/thunderbird"),
            QStringLiteral("/var/lib/flatpak/exports/bin/org.mozilla.Thunderbird"),
            QDir::home().absoluteFilePath(
                QStringLiteral(".local/share/flatpak/exports/bin/org.mozilla.Thunderbird"))};
}

void MailComposerLauncher::setSearchPlaces(const QStringList& pathDirs,
                                           const QStringList& thunderbirdLocations) {
    searchOverride() = SearchPlaces{pathDirs, thunderbirdLocations};
}

void MailComposerLauncher::resetSearchPlaces() {
    searchOverride().reset();
}

QString MailComposerLauncher::findThunderbird() {
    const QString inPath = findInPath(QStringLiteral("thunderbird"));
    if (!inPath.isEmpty())
        return inPath;
    const auto& override = searchOverride();
    const QStringList places = override ? override->thunderbirdLocations : defaultThunderbirdLocations();
    for (const QString& place : places) {
        const QFileInfo info(place);
        // Both checks are needed, because a folder can count as executable too.
        if (info.isFile() && info.isExecutable())
            return info.absoluteFilePath();
    }
    return {};
}

QString MailComposerLauncher::findEvolution() {
    return findInPath(QStringLiteral("evolution"));
}

MailComposerLauncher::Way MailComposerLauncher::open(const QString& subject, const QString& html,
                                                     const QString& draftPath) {
    const QString thunderbird = findThunderbird();
    if (!thunderbird.isEmpty()) {
        qCInfo(lcComposer) << "mail program found:" << thunderbird;
        const QString bodyPath = writeBodyFile(draftPath, html);
        if (!bodyPath.isEmpty()) {
            if (launch(thunderbird,
                       {QStringLiteral("-compose"), thunderbirdComposeArgument(subject, bodyPath)})) {
                qCInfo(lcComposer) << "mail handed to Thunderbird's composer with the HTML body";
                // The body file stays in place: Thunderbird gets only its path and may read it
                // after this call has returned.
                return Way::Thunderbird;
            }
            // Thunderbird did not start, so nothing will read the body file.
            QFile::remove(bodyPath);
        }
    }
    const QString evolution = findEvolution();
    if (!evolution.isEmpty()) {
        qCInfo(lcComposer) << "mail program found:" << evolution;
        if (launch(evolution, {evolutionMailto(subject, MailDraft::plainText(html))})) {
            qCInfo(lcComposer) << "mail handed to Evolution's composer as plain text (it takes no HTML body "
                                  "from a mailto address)";
            return Way::Evolution;
        }
    }
    // This way uses only the file at draftPath, not the subject or html arguments, so that file
    // must already be complete.
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(draftPath))) {
        qCInfo(lcComposer) << "mail draft handed to the desktop's handler";
        return Way::Draft;
    }
    qCWarning(lcComposer) << "no mail program took the draft";
    return Way::None;
}

} // namespace pelmora
