/*
 * Hands a finished mail to the first program that takes it and reports the way through a callback.
 * open() tries Thunderbird with an HTML body file; when there is no Thunderbird, no body file or
 * no successful launch, openDraft() passes on the draft instead. That uses the desktop's opener if
 * one is found and the platform's handler otherwise. The callbacks hold their own copies of the
 * paths and of done, so they do not depend on the caller's strings. All program lookups go through
 * one replaceable set of search places.
 */
#include "pelmora/util/MailComposerLauncher.h"

#include "pelmora/util/ProgramLaunch.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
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

// Unset means the machine's real PATH and default places. Set with empty lists is a different
// state: nothing is found at all.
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

// Encodes all but letters, digits and "-._~", so the commas and equals signs that separate fields
// cannot survive: "A, B" becomes "A%2C%20B". The result is pure ASCII, which makes the Latin-1
// conversion lossless.
QString percentEncoded(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// The HTML body beside the draft, readable by the user alone; empty when it cannot be written.
QString writeBodyFile(const QString& draftPath, const QString& html) {
    const QFileInfo draft(draftPath);
    // Only the last suffix is replaced: a draft "result.1.eml" gives "result.1.html".
    const QString path = draft.dir().absoluteFilePath(draft.completeBaseName() + QStringLiteral(".html"));
    QFile file(path);
    const QByteArray bytes = html.toUtf8();
    // The permissions are given at creation, so the body is not briefly readable by others. A
    // short write counts as a failure, like a failed open.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(bytes) != bytes.size()) {
        qCWarning(lcComposer) << "the body file for the mail program could not be written:"
                              << file.errorString();
        file.remove();
        return {};
    }
    // The file is closed and its buffer flushed when QFile goes out of scope here, before open()
    // starts the program that reads it.
    return path;
}

} // namespace

QString MailComposerLauncher::thunderbirdComposeArgument(const QString& subject, const QString& bodyPath) {
    // Both values go in with one arg() call on purpose. Chained calls would search the inserted
    // text again and take the "%2" of an encoded comma, "%2C", for a place marker.
    return QStringLiteral("format=html,subject=%1,message=%2")
        .arg(percentEncoded(subject), percentEncoded(bodyPath));
}

QStringList MailComposerLauncher::defaultThunderbirdLocations() {
    return {QStringLiteral("/usr/bin/thunderbird"),
            QStringLiteral("/var/lib/flatpak/exports/bin/org.mozilla.Thunderbird"),
            QDir::home().absoluteFilePath(
                QStringLiteral(".local/share/flatpak/exports/bin/org.mozilla.Thunderbird"))};
}

// Both lists are replaced together and stay in force for the whole process until
// resetSearchPlaces().
void MailComposerLauncher::setSearchPlaces(const QStringList& pathDirs,
                                           const QStringList& thunderbirdLocations) {
    searchOverride() = SearchPlaces{pathDirs, thunderbirdLocations};
}

void MailComposerLauncher::resetSearchPlaces() {
    searchOverride().reset();
}

// A Thunderbird on PATH wins over the fixed places, which are tried in list order.
QString MailComposerLauncher::findThunderbird() {
    const QString inPath = findInPath(QStringLiteral("thunderbird"));
    if (!inPath.isEmpty())
        return inPath;
    const auto& override = searchOverride();
    const QStringList places = override ? override->thunderbirdLocations : defaultThunderbirdLocations();
    for (const QString& place : places) {
        const QFileInfo info(place);
        // QFileInfo follows links, so a link to a removed program fails this test. The returned
        // path is still that of the link, not its target.
        if (info.isFile() && info.isExecutable())
            return info.absoluteFilePath();
    }
    return {};
}

QString MailComposerLauncher::findOpener() {
    return findInPath(QStringLiteral("xdg-open"));
}

namespace {

// The draft through the desktop's opener, watched; the platform's handler where there is no opener.
void openDraft(const QString& draftPath, const MailComposerLauncher::Done& done) {
    const QString opener = MailComposerLauncher::findOpener();
    if (opener.isEmpty()) {
        const bool opened = QDesktopServices::openUrl(QUrl::fromLocalFile(draftPath));
        qCInfo(lcComposer) << (opened ? "mail draft handed to the platform's handler"
                                      : "no way took the draft");
        // openUrl() answers at once, so the callback is queued to the application's event loop;
        // called directly, done would run before open() had returned to its caller.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [done, opened] {
                done(opened ? MailComposerLauncher::Way::Draft : MailComposerLauncher::Way::None);
            },
            Qt::QueuedConnection);
        return;
    }
    // This is the last way when an opener exists: if it fails, the result is None and the
    // platform's handler is not tried.
    ProgramLaunch::start(opener, {draftPath}, [done](bool tookOver) {
        qCInfo(lcComposer) << (tookOver ? "mail draft handed to the desktop's opener"
                                        : "the opener took no draft");
        done(tookOver ? MailComposerLauncher::Way::Draft : MailComposerLauncher::Way::None);
    });
}

} // namespace

void MailComposerLauncher::open(const QString& subject, const QString& html, const QString& draftPath,
                                Done done) {
    const QString thunderbird = findThunderbird();
    // The body is written only once Thunderbird has been found, so the other ways leave no extra
    // copy of the mail on disk.
    const QString bodyPath = thunderbird.isEmpty() ? QString() : writeBodyFile(draftPath, html);
    // Covers both a missing Thunderbird and a body file that could not be written.
    if (bodyPath.isEmpty()) {
        openDraft(draftPath, done);
        return;
    }
    qCInfo(lcComposer) << "mail program found:" << thunderbird;
    ProgramLaunch::start(
        thunderbird, {QStringLiteral("-compose"), thunderbirdComposeArgument(subject, bodyPath)},
        [done, bodyPath, draftPath](bool tookOver) {
            // The body file stays on success, because Thunderbird was given only its path and
            // reads it itself.
            if (tookOver) {
                qCInfo(lcComposer) << "mail handed to Thunderbird's composer with the HTML body";
                done(Way::Thunderbird);
                return;
            }
            // Thunderbird did not take over, so the body has no reader left; the draft goes on to
            // the next way.
            QFile::remove(bodyPath);
            openDraft(draftPath, done);
        });
}

} // namespace pelmora
