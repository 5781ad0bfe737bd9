/*
 * Checks by which way a mail leaves the program: Thunderbird first, then Evolution, then the
 * desktop's handler for the draft file. FakeMailPrograms puts scripts in place of the mail
 * programs, Storage sends the files to a temporary folder and FileHandler collects file addresses,
 * so no real program opens. What a script recorded is read back by the receiver's rules, with
 * thunderbirdFields() for Thunderbird and QUrlQuery for Evolution. The helpers change settings of
 * the whole process and undo them in their destructors, so they must exist before a mail is sent
 * and stay until the checks are done.
 */
#include "pelmora/util/MailComposerLauncher.h"

#include "FakeMailPrograms.h"
#include "pelmora/DesktopNotificationBackend.h"
#include "pelmora/util/AppPaths.h"
#include "pelmora/util/MailDraft.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>
#include <gtest/gtest.h>

using pelmora::MailComposerLauncher;
using pelmora::test::FakeMailPrograms;

namespace {

// How Thunderbird reads its -compose value: fields split at commas outside quotes, a value that
// opens with a quote right after "=" runs until that quote is followed by a comma or the end and
// is taken as it stands; any other value is percent-decoded.
QMap<QString, QString> thunderbirdFields(const QString& argument) {
    // Character 1 marks the borders between fields, because a comma may also stand inside a quoted
    // value. While quote is null, the scan is outside quotes.
    const QChar separator(1);
    QString data;
    QChar quote;
    QChar previous;
    for (int i = 0; i < argument.size(); ++i) {
        const QChar c = argument.at(i);
        const QChar next = i + 1 < argument.size() ? argument.at(i + 1) : QChar();
        // A quote closes the value only with a comma or the end behind it. In
        // subject='it's',format='html' the one after "it" is followed by an s and stays text; the
        // one before the comma closes.
        if (!quote.isNull() && c == quote && (next == QLatin1Char(',') || next.isNull())) {
            quote = QChar();
            data += c;
        } else if ((c == QLatin1Char('\'') || c == QLatin1Char('"')) && previous == QLatin1Char('=')) {
            // Inside an open value a quote after "=" is plain text and must not replace the one
            // that has to close it.
            if (quote.isNull())
                quote = c;
            data += c;
        } else if (c == QLatin1Char(',')) {
            data += quote.isNull() ? separator : c;
        } else {
            data += c;
        }
        previous = c;
    }
    QMap<QString, QString> fields;
    for (const QString& pair : data.split(separator)) {
        // Only the first "=" parts name from value, so a subject may hold more of them. A piece
        // without one is no field and is left out.
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString value = pair.mid(eq + 1);
        // The size check keeps a lone quote from counting as both the opening and the closing one.
        // The quoted value is not percent-decoded, so a subject that holds "%2C" must come back
        // with it unchanged.
        if (value.size() >= 2 && value.front() == QLatin1Char('\'') && value.back() == QLatin1Char('\''))
            fields.insert(pair.left(eq), value.mid(1, value.size() - 2));
        else
            fields.insert(pair.left(eq), QUrl::fromPercentEncoding(value.toUtf8()));
    }
    return fields;
}

// Holds an entity, commas, accents and both kinds of quote, so a body encoded once too often or
// too seldom no longer compares equal.
const QString html = QStringLiteral("<html><body><p><b>Peso Atual:</b> 70,5 kg</p><p><b>IMC:</b> 24.2 &amp; "
                                    "eutrofia</p><p>Atenção: \"risco\", 'leve'</p></body></html>");

// Storage in a temporary folder, so the outbox and the body files land there.
struct Storage {
    Storage() { pelmora::AppPaths::setStorageDir(dir.path()); }
    // Runs before the member dir is destroyed, so the storage path is taken back before its folder
    // is deleted.
    ~Storage() { pelmora::AppPaths::setStorageDir({}); }
    QString outbox() const { return QDir(dir.path()).absoluteFilePath(QStringLiteral("outbox")); }
    QTemporaryDir dir;
};

// Stands in for the desktop's handler of files.
class FileHandler : public QObject {
    Q_OBJECT
public:
    // QDesktopServices finds the receiving method by its name at run time, so open() has to be a
    // slot with this spelling.
    FileHandler() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~FileHandler() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> urls;
public Q_SLOTS:
    void open(const QUrl& url) { urls << url; }
};

} // namespace

TEST(MailComposerLauncher, NoSubjectOrPathCanEndThunderbirdsFieldsOrAddOne) {
    // These try to close the quote and add a field, part fields with bare commas, bring their own
    // quotes, look percent-encoded already, break the line or are empty. All of them must read
    // back as the same text.
    const QStringList subjects = {
        QStringLiteral("Aplicativo Pelmora BR: Calculadora TNE - 24/12/2026"),
        QStringLiteral("a',to='alguem@exemplo.com"),
        QStringLiteral("x\",attachment=\"/etc/passwd"),
        QStringLiteral("sem aspas,to=alguem@exemplo.com,cc=outro@exemplo.com"),
        QStringLiteral("'entre aspas'"),
        QStringLiteral("Avaliação, nutrição & 100% \"risco\" ção=sim"),
        QStringLiteral("%2C%27 já codificado"),
        QStringLiteral("duas\nlinhas"),
        QString(),
    };
    const QStringList paths = {QStringLiteral("/tmp/caixa de saída/rascunho.html"),
                               QStringLiteral("/home/a,b/'x'/rascunho.html")};
    for (const QString& path : paths) {
        for (const QString& subject : subjects) {
            const QMap<QString, QString> fields =
                thunderbirdFields(MailComposerLauncher::thunderbirdComposeArgument(subject, path));
            // QMap sorts its keys, so the joined text does not depend on the order in the
            // argument. An extra field such as "to" or "attachment" would make it differ.
            EXPECT_EQ(fields.keys().join(QLatin1Char(' ')).toStdString(), "format message subject")
                << subject.toStdString();
            EXPECT_EQ(fields.value(QStringLiteral("subject")).toStdString(), subject.toStdString());
            EXPECT_EQ(fields.value(QStringLiteral("message")).toStdString(), path.toStdString());
            EXPECT_EQ(fields.value(QStringLiteral("format")).toStdString(), "html");
        }
    }
}

TEST(MailComposerLauncher, ThunderbirdGetsTheSubjectAndTheHtmlBodyFileAndNoRecipient) {
    Storage storage;
    FakeMailPrograms programs;
    programs.addRecorder(QStringLiteral("thunderbird"));
    // Evolution can be found as well, so its not having run, checked at the end, shows that
    // Thunderbird comes first.
    programs.addRecorder(QStringLiteral("evolution"));
    FileHandler handler;
    const QString subject = QStringLiteral("Aplicativo Pelmora BR: KVS - 24/12/2026 ',to='x@y.com, \"ç\"");

    pelmora::DesktopNotificationBackend().sendMail(subject, html);

    const QStringList args = programs.waitForArguments(QStringLiteral("thunderbird"));
    // Stops here if the script never ran, since the list is then empty and args[0] would reach
    // past its end.
    ASSERT_EQ(args.size(), 2);
    EXPECT_EQ(args[0], QStringLiteral("-compose"));
    const QMap<QString, QString> fields = thunderbirdFields(args[1]);
    EXPECT_EQ(fields.value(QStringLiteral("subject")), subject);
    EXPECT_EQ(fields.value(QStringLiteral("format")), QStringLiteral("html"));
    EXPECT_FALSE(fields.contains(QStringLiteral("to")));
    const QFileInfo body(fields.value(QStringLiteral("message")));
    EXPECT_EQ(body.absolutePath(), storage.outbox());
    QFile file(body.absoluteFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), html.toUtf8());
    // On Unix Qt also reports the rights of the current user, which repeat the owner's here, so
    // they are masked out. What remains must be exactly read and write for the owner, mode 0600.
    EXPECT_EQ(file.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The draft is written first all the same, and no other way is taken.
    EXPECT_EQ(QDir(storage.outbox()).entryList({QStringLiteral("*.eml")}, QDir::Files).size(), 1);
    EXPECT_FALSE(programs.ran(QStringLiteral("evolution")));
    EXPECT_TRUE(handler.urls.isEmpty());
}

TEST(MailComposerLauncher, EvolutionGetsAMailtoWithTheSubjectAndThePlainText) {
    Storage storage;
    FakeMailPrograms programs;
    programs.addRecorder(QStringLiteral("evolution"));
    FileHandler handler;
    // The characters &, =, ? and # have a meaning in an address: left as they are, they would add
    // a second body item or cut the subject short at the #.
    const QString subject = QStringLiteral("Aplicativo Pelmora BR: EAT-10 - 24/12/2026 &body=x?cc=y#z");

    pelmora::DesktopNotificationBackend().sendMail(subject, html);

    const QStringList args = programs.waitForArguments(QStringLiteral("evolution"));
    ASSERT_EQ(args.size(), 1);
    // Strict mode refuses an address with wrongly encoded characters, where the tolerant default
    // would mend it and hide the mistake.
    const QUrl url(args[0], QUrl::StrictMode);
    ASSERT_TRUE(url.isValid()) << args[0].toStdString();
    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    EXPECT_TRUE(url.path().isEmpty()) << "no recipient";
    const QUrlQuery query(url);
    // Two items, subject and body: nothing in the subject has become an item of its own.
    EXPECT_EQ(query.queryItems(QUrl::FullyDecoded).size(), 2);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), subject);
    const QString body = query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded);
    EXPECT_EQ(body, pelmora::MailDraft::plainText(html));
    // Looks for a fixed phrase as well, because the comparison above takes its expected text from
    // the converter itself.
    EXPECT_TRUE(body.contains(QStringLiteral("Peso Atual: 70,5 kg")));
    EXPECT_TRUE(handler.urls.isEmpty());
}

TEST(MailComposerLauncher, WithoutAMailProgramTheDraftGoesToTheDesktopHandler) {
    Storage storage;
    FakeMailPrograms programs;
    FileHandler handler;

    pelmora::DesktopNotificationBackend().sendMail(QStringLiteral("Assunto"), html);

    // Needs no waiting: the handler's slot is called before sendMail() returns.
    ASSERT_EQ(handler.urls.size(), 1);
    const QFileInfo draft(handler.urls[0].toLocalFile());
    EXPECT_EQ(draft.absolutePath(), storage.outbox());
    EXPECT_EQ(draft.suffix(), QStringLiteral("eml"));
    EXPECT_TRUE(draft.isFile());
}

TEST(MailComposerLauncher, AProgramThatDoesNotStartFallsThroughToTheNextWay) {
    {
        // Each block has its own helpers, whose destructors put the settings back before the next
        // block begins.
        Storage storage;
        FakeMailPrograms programs;
        programs.addBroken(QStringLiteral("thunderbird"));
        programs.addRecorder(QStringLiteral("evolution"));
        FileHandler handler;

        // Calls open() itself instead of sendMail(), since its return value names the way that was
        // taken.
        EXPECT_EQ(MailComposerLauncher::open(
                      QStringLiteral("Assunto"), html,
                      pelmora::DesktopNotificationBackend::writeDraft(QStringLiteral("Assunto"), html)),
                  MailComposerLauncher::Way::Evolution);
        EXPECT_EQ(programs.waitForArguments(QStringLiteral("evolution")).size(), 1);
        EXPECT_TRUE(handler.urls.isEmpty());
        EXPECT_TRUE(QDir(storage.outbox()).entryList({QStringLiteral("*.html")}, QDir::Files).isEmpty())
            << "the unused body file is removed";
    }
    {
        Storage storage;
        FakeMailPrograms programs;
        programs.addBroken(QStringLiteral("thunderbird"));
        programs.addBroken(QStringLiteral("evolution"));
        FileHandler handler;

        pelmora::DesktopNotificationBackend().sendMail(QStringLiteral("Assunto"), html);

        // With both programs failing to start, the draft still reaches the desktop's handler, so
        // the mail is not lost.
        ASSERT_EQ(handler.urls.size(), 1);
        EXPECT_EQ(QFileInfo(handler.urls[0].toLocalFile()).suffix(), QStringLiteral("eml"));
    }
}

TEST(MailComposerLauncher, ThunderbirdIsFoundInItsFixedPlacesWhenNotInPath) {
    FakeMailPrograms programs;
    QTemporaryDir places;
    const QString flatpak = QDir(places.path()).absoluteFilePath(QStringLiteral("org.mozilla.Thunderbird"));
    QFile file(flatpak);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    const QString missing = QDir(places.path()).absoluteFilePath(QStringLiteral("thunderbird"));

    // Replaces the folder that the constructor of programs had set; its destructor clears these
    // places again. The path that does not exist comes first, so the search has to go on past it.
    MailComposerLauncher::setSearchPlaces({}, {missing, flatpak});
    EXPECT_TRUE(MailComposerLauncher::findThunderbird().isEmpty()) << "a file that cannot run is passed over";
    // QFile creates files without the right to execute; adding it for the owner is the only change
    // between the two lookups.
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    EXPECT_EQ(MailComposerLauncher::findThunderbird(), flatpak);
}

#include "MailComposerLauncherTest.moc"
