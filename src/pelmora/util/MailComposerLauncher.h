#pragma once

#include <QString>
#include <QStringList>

namespace pelmora {

// Opens a new message in the desktop's mail program, so a result mail arrives ready to address and
// send: Thunderbird with the HTML body, else Evolution with the plain text, else the draft file
// through the desktop's handler. A way whose program is missing or does not start falls through
// to the next one. Arguments go to the program as a list, never through a shell.
class MailComposerLauncher {
public:
    enum class Way { Thunderbird, Evolution, Draft, None };

    MailComposerLauncher() = delete;

    // The draft has been written to draftPath already; the HTML body file for Thunderbird is
    // written next to it.
    static Way open(const QString& subject, const QString& html, const QString& draftPath);

    // Thunderbird's -compose value. Every value is percent-encoded and left unquoted, so no
    // character of the subject or the path can close a value or start another field.
    static QString thunderbirdComposeArgument(const QString& subject, const QString& bodyPath);
    // "mailto:?subject=...&body=..." with both parts percent-encoded.
    static QString evolutionMailto(const QString& subject, const QString& plainText);

    static QString findThunderbird();
    static QString findEvolution();

    // Places searched for Thunderbird after PATH: the system folder and the Flatpak exports.
    static QStringList defaultThunderbirdLocations();
    // Replaces PATH's folders and Thunderbird's fixed places by these; the test main empties both,
    // so no test ever starts a mail program installed on the machine.
    static void setSearchPlaces(const QStringList& pathDirs, const QStringList& thunderbirdLocations);
    static void resetSearchPlaces();
};

} // namespace pelmora
