#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace pelmora {

// Opens a new message in the desktop's mail program, so a result mail arrives ready to address and
// send: Thunderbird with the HTML body from a file, else the draft file through the desktop's
// opener (xdg-open, or the platform's handler where there is none). A way whose program is
// missing, does not start or fails at once falls through to the next one. Arguments go to the
// program as a list, never through a shell, and hold no part of the mail but the subject and file
// paths: other users of the machine can read every program's arguments and environment.
class MailComposerLauncher {
public:
    enum class Way { Thunderbird, Draft, None };
    using Done = std::function<void(Way)>;

    MailComposerLauncher() = delete;

    // The draft has been written to draftPath already; the HTML body file for Thunderbird is
    // written next to it. `done` follows once with the way that took the mail (None: no way did),
    // from the event loop.
    static void open(const QString& subject, const QString& html, const QString& draftPath, Done done);

    // Thunderbird's -compose value. Every value is percent-encoded and left unquoted, so no
    // character of the subject or the path can close a value or start another field.
    static QString thunderbirdComposeArgument(const QString& subject, const QString& bodyPath);

    static QString findThunderbird();
    static QString findOpener();

    // Places searched for Thunderbird after PATH: the system folder and the Flatpak exports.
    static QStringList defaultThunderbirdLocations();
    // Replaces PATH's folders and Thunderbird's fixed places by these; the test main empties both,
    // so no test ever starts a mail program or an opener installed on the machine.
    static void setSearchPlaces(const QStringList& pathDirs, const QStringList& thunderbirdLocations);
    static void resetSearchPlaces();
};

} // namespace pelmora
