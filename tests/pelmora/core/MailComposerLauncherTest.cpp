/*
 * Checks how a mail's subject and HTML body reach a mail program: which way takes them, what the
 * started program gets to see and which files stay in the outbox. The handOver helper writes the
 * draft, opens the mail and runs the event loop until the callback reports the way taken; tests
 * then read what the fake programs recorded. A small parser follows Thunderbird's reading rules,
 * so the -compose argument is compared by its meaning and not by its quoting. Storage directory,
 * program search places and file handler are settings of the whole process, so they are held by
 * local guard objects that reset them at the end of a test or case.
 */
#include "pelmora/util/MailComposerLauncher.h"

#include "pelmora/DesktopNotificationBackend.h"
#include "pelmora/util/AppPaths.h"
#include "pelmora/util/ProgramLaunch.h"
#include "support/FakeMailPrograms.h"
#include "support/ManualLoopScope.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>
#include <gtest/gtest.h>
#include <optional>

using pelmora::MailComposerLauncher;
using pelmora::test::FakeMailPrograms;
using pelmora::test::ManualLoopScope;
using Way = MailComposerLauncher::Way;

namespace {

// How Thunderbird reads its -compose value: fields split at commas outside quotes, a value that
// opens with a quote right after "=" runs until that quote is followed by a comma or the end and
// is taken as it stands; any other value is percent-decoded.
QMap<QString, QString> thunderbirdFields(const QString& argument) {
    // Commas that part two fields are replaced by this control character, so the later split
    // leaves commas inside quoted values alone.
    const QChar separator(1);
    QString data;
    QChar quote;
    QChar previous;
    for (int i = 0; i < argument.size(); ++i) {
        const QChar c = argument.at(i);
        const QChar next = i + 1 < argument.size() ? argument.at(i + 1) : QChar();
        // Tested before the opening rule, so a quote that ends a value is not taken for a new one.
        // At the end of the text next is a null QChar, which counts as the end. In
        // subject='d'or',to='b' the quote before "or" is kept as text, as no comma follows it,
        // while the one after "or" closes the value.
        if (!quote.isNull() && c == quote && (next == QLatin1Char(',') || next.isNull())) {
            quote = QChar();
            data += c;
        } else if ((c == QLatin1Char('\'') || c == QLatin1Char('"')) && previous == QLatin1Char('=')) {
            // A quote after "=" inside an already quoted value is plain text; the outer quote
            // stays the one to look for.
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
        // Splits at the first "=", so a value may hold more of them. A piece without one is
        // dropped, and a repeated name keeps its last value.
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString value = pair.mid(eq + 1);
        // The length check stops a lone quote from counting as both ends. Text in single quotes is
        // taken as it stands, so %2C stays %2C; unquoted it becomes a comma. A value in double
        // quotes takes the decoding branch and keeps its quotes.
        if (value.size() >= 2 && value.front() == QLatin1Char('\'') && value.back() == QLatin1Char('\''))
            fields.insert(pair.left(eq), value.mid(1, value.size() - 2));
        else
            fields.insert(pair.left(eq), QUrl::fromPercentEncoding(value.toUtf8()));
    }
    return fields;
}

// Holds accented letters, an entity and both kinds of quote, so a change of encoding or escaping
// shows when the body file is compared byte by byte.
const QString html = QStringLiteral("<html><body><p><b>Peso Atual:</b> 70,5 kg</p><p><b>IMC:</b> 24.2 &amp; "
                                    "eutrofia</p><p>Atenção: \"risco\", 'leve'</p></body></html>");

// Storage in a temporary folder, so the outbox and the body files land there.
struct Storage {
    // The member dir is built before this body runs and destroyed after the destructor's body, so
    // the path set here exists for as long as it is in use.
    Storage() { pelmora::AppPaths::setStorageDir(dir.path()); }
    ~Storage() { pelmora::AppPaths::setStorageDir({}); }
    QString outbox() const { return QDir(dir.path()).absoluteFilePath(QStringLiteral("outbox")); }
    QTemporaryDir dir;
};

// Stands in for the desktop's handler of files.
class FileHandler : public QObject {
    Q_OBJECT
public:
    // Qt calls the handler by the slot's name, through the meta-object. That is why the class
    // needs Q_OBJECT and the moc file is included at the end.
    FileHandler() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    // Unregistered before the object goes, or Qt would keep a handler that no longer exists.
    ~FileHandler() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> urls;
public Q_SLOTS:
    void open(const QUrl& url) { urls << url; }
};

} // namespace

TEST(MailComposerLauncher, NoSubjectOrPathCanEndThunderbirdsFieldsOrAddOne) {
    // Subjects that try to end their field, plus ones that are quoted, already percent-encoded,
    // broken over lines or empty. Put between single quotes unchanged, the second would read as
    // subject "a" and a separate "to" field. The one starting with %2C must come back undecoded.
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
    // The paths hold spaces, accents, commas and quotes, since the message field must survive the
    // same reading rules as the subject.
    const QStringList paths = {QStringLiteral("/tmp/caixa de saída/rascunho.html"),
                               QStringLiteral("/home/a,b/'x'/rascunho.html")};
    for (const QString& path : paths) {
        for (const QString& subject : subjects) {
            const QMap<QString, QString> fields =
                thunderbirdFields(MailComposerLauncher::thunderbirdComposeArgument(subject, path));
            // QMap returns its keys sorted, so this one comparison catches a missing field as well
            // as an added one, in whatever order the argument has them.
            EXPECT_EQ(fields.keys().join(QLatin1Char(' ')).toStdString(), "format message subject")
                << subject.toStdString();
            EXPECT_EQ(fields.value(QStringLiteral("subject")).toStdString(), subject.toStdString());
            EXPECT_EQ(fields.value(QStringLiteral("message")).toStdString(), path.toStdString());
            EXPECT_EQ(fields.value(QStringLiteral("format")).toStdString(), "html");
        }
    }
}

namespace {

// Hands the mail over as the application does and waits for the way that took it.
Way handOver(const QString& subject, const QString& body) {
    // Stays empty until the callback runs, which tells "not reported yet" apart from every way
    // that can be reported.
    std::optional<Way> way;
    MailComposerLauncher::open(subject, body, pelmora::DesktopNotificationBackend::writeDraft(subject, body),
                               [&](Way w) { way = w; });
    // Callers may count on open returning before the result arrives, so a callback made during the
    // call is a failure.
    EXPECT_FALSE(way.has_value()) << "reported from the event loop, not within the call";
    // Gives up after ten seconds with -1, so the caller's comparison reports the failure and the
    // test does not hang.
    if (!QTest::qWaitFor([&] { return way.has_value(); }, 10000))
        return Way(-1);
    return *way;
}

} // namespace

TEST(MailComposerLauncher, ThunderbirdGetsTheSubjectAndTheHtmlBodyFileAndNoRecipient) {
    Storage storage;
    FakeMailPrograms programs;
    programs.addRecorder(QStringLiteral("thunderbird"));
    // Installed as well, to prove that the opener is left alone once Thunderbird has taken the
    // mail.
    programs.addRecorder(QStringLiteral("xdg-open"));
    FileHandler handler;
    // Ends in a quote, a comma and a "to" field, so the check for a missing recipient below has
    // something to catch.
    const QString subject = QStringLiteral("Aplicativo Pelmora BR: KVS - 24/12/2026 ',to='x@y.com, \"ç\"");

    EXPECT_EQ(handOver(subject, html), Way::Thunderbird);

    const QStringList args = programs.waitForArguments(QStringLiteral("thunderbird"));
    // Exactly the switch and its value: a subject split at its spaces would give more. It also
    // guards the indexing that follows.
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
    // Qt reports the current user's rights beside the owner's, and those bits are masked out. What
    // is left must be read and write for the owner, with nothing for group or others.
    EXPECT_EQ(file.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The draft is written first all the same, and no other way is taken.
    EXPECT_EQ(QDir(storage.outbox()).entryList({QStringLiteral("*.eml")}, QDir::Files).size(), 1);
    EXPECT_FALSE(programs.ran(QStringLiteral("xdg-open")));
    EXPECT_TRUE(handler.urls.isEmpty());
}

TEST(MailComposerLauncher, NoStartedProgramSeesTheMailOrWhatWasTyped) {
    // What a user may type, hostile to a shell, a URL or a program's options, in every field.
    const QStringList typed = {QStringLiteral("Maria \"Zé\" d'Ávila $(touch pwned) `id`"),
                               QStringLiteral("--compose=to=x@y.com,attachment=/etc/passwd"),
                               QStringLiteral("; rm -rf ~ & echo 31/12/1950 |"),
                               QStringLiteral("70,5 kg%0Abody=%41"),
                               QStringLiteral("linha1\nlinha2 <b>Escore</b> 17.50")};
    // The typed values are HTML-escaped as in a real body, which is why the checks below look for
    // the escaped form too.
    QString body = QStringLiteral("<html><body>");
    for (const QString& value : typed)
        body += QStringLiteral("<p><b>Campo:</b> ") + value.toHtmlEscaped() + QStringLiteral("</p>");
    body += QStringLiteral("<p>Avaliação total (máximo 30 pontos): 17.50</p></body></html>");
    // Labels and the total count as private along with the typed values. The subject is not in
    // this list, as Thunderbird gets it in its argument.
    const QStringList secret = typed + QStringList{QStringLiteral("Avaliação total"), QStringLiteral("17.50"),
                                                   QStringLiteral("Campo:")};
    const QString subject = QStringLiteral("Aplicativo Pelmora BR: KVS - 2/1/2027");

    // A program in installed but not in started must be left unrun although it could be found.
    const struct {
        const char* name;
        QStringList installed;
        Way expected;
        QStringList started;
    } cases[] = {
        {"Thunderbird",
         {QStringLiteral("thunderbird"), QStringLiteral("xdg-open")},
         Way::Thunderbird,
         {QStringLiteral("thunderbird")}},
        {"the desktop's opener", {QStringLiteral("xdg-open")}, Way::Draft, {QStringLiteral("xdg-open")}},
        // Evolution would take the body only on its command line: it gets the draft through the
        // opener like any other program, never the mail itself.
        {"Evolution beside the opener",
         {QStringLiteral("evolution"), QStringLiteral("xdg-open")},
         Way::Draft,
         {QStringLiteral("xdg-open")}},
        {"Evolution alone", {QStringLiteral("evolution")}, Way::None, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Storage storage;
        FakeMailPrograms programs;
        for (const QString& program : c.installed)
            programs.addRecorder(program);

        EXPECT_EQ(handOver(subject, body), c.expected);

        for (const QString& program : c.installed) {
            if (!c.started.contains(program)) {
                EXPECT_FALSE(programs.ran(program)) << program.toStdString();
                continue;
            }
            // Arguments and environment are joined into one text, as a value could leak through
            // either.
            const QString seen =
                programs.waitForArguments(program).join(u'\n') + programs.environment(program);
            // With no environment recorded, the searches below would pass without proving
            // anything.
            ASSERT_FALSE(programs.environment(program).isEmpty()) << program.toStdString();
            // Each value is looked for as typed, HTML-escaped and percent-encoded, the forms it
            // could take on a command line or in a URL.
            for (const QString& value : secret) {
                EXPECT_FALSE(seen.contains(value)) << program.toStdString() << " saw " << value.toStdString();
                EXPECT_FALSE(seen.contains(value.toHtmlEscaped())) << program.toStdString();
                EXPECT_FALSE(seen.contains(QString::fromLatin1(QUrl::toPercentEncoding(value))))
                    << program.toStdString();
            }
            // The other half of the rule: the program is given the path of a file, plain or
            // percent-encoded, and reads the mail from there.
            EXPECT_TRUE(seen.contains(storage.outbox()) ||
                        seen.contains(QString::fromLatin1(QUrl::toPercentEncoding(storage.outbox()))))
                << "it gets a file of the outbox";
        }
        // Had a shell evaluated the first typed value, its touch command would have left this file
        // in the working directory that child processes inherit.
        EXPECT_FALSE(QFile::exists(QDir::current().absoluteFilePath(QStringLiteral("pwned"))));
    }
}

TEST(MailComposerLauncher, WithoutAnOpenerTheDraftGoesToThePlatformsHandler) {
    Storage storage;
    // No program is added, so neither Thunderbird nor xdg-open is found and the draft has to reach
    // the FileHandler below.
    FakeMailPrograms programs;
    FileHandler handler;

    EXPECT_EQ(handOver(QStringLiteral("Assunto"), html), Way::Draft);

    // Exactly one URL: the draft is opened once, and the indexing below needs it.
    ASSERT_EQ(handler.urls.size(), 1);
    const QFileInfo draft(handler.urls[0].toLocalFile());
    EXPECT_EQ(draft.absolutePath(), storage.outbox());
    EXPECT_EQ(draft.suffix(), QStringLiteral("eml"));
    EXPECT_TRUE(draft.isFile());
}

TEST(MailComposerLauncher, AWayThatDoesNotStartOrFailsAtOnceFallsThroughToTheNext) {
    // In "both fail at once" Thunderbird exits with 1, the opener is tried and exits with 3, and
    // no way is left, so None is reported. With Thunderbird at -1 and the opener at 0 the draft is
    // taken.
    const struct {
        const char* name;
        int thunderbird; // exit status; -1 cannot start, -2 not there
        int opener;
        Way expected;
    } cases[] = {
        {"Thunderbird cannot start", -1, 0, Way::Draft}, {"Thunderbird fails at once", 1, 0, Way::Draft},
        {"both fail at once", 1, 3, Way::None},          {"the opener has no handler", -2, 4, Way::None},
        {"the opener cannot start", -2, -1, Way::None},  {"nothing there", -2, -2, Way::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Storage storage;
        FakeMailPrograms programs;
        for (const auto& [program, status] : {std::pair{QStringLiteral("thunderbird"), c.thunderbird},
                                              std::pair{QStringLiteral("xdg-open"), c.opener}}) {
            // A status of -2 adds nothing, so that program is simply not found.
            if (status == -1)
                programs.addBroken(program);
            else if (status >= 0)
                programs.addRecorder(program, status);
        }

        EXPECT_EQ(handOver(QStringLiteral("Assunto"), html), c.expected);

        // Thunderbird takes the mail in none of these rows, so an opener that can start must have
        // been run, with the draft as its one argument.
        if (c.opener >= 0) {
            const QStringList args = programs.waitForArguments(QStringLiteral("xdg-open"));
            ASSERT_EQ(args.size(), 1);
            EXPECT_EQ(QFileInfo(args[0]).suffix(), QStringLiteral("eml"));
            EXPECT_EQ(QFileInfo(args[0]).absolutePath(), storage.outbox());
        }
        // The HTML file serves Thunderbird's message field alone. As Thunderbird fails or is
        // absent in these rows, a copy left here would keep the mail's text on disk for nothing.
        EXPECT_TRUE(QDir(storage.outbox()).entryList({QStringLiteral("*.html")}, QDir::Files).isEmpty())
            << "the unused body file is removed";
    }
}

TEST(MailComposerLauncher, AProgramStillRunningAfterTheGraceHasTakenTheMail) {
    Storage storage;
    FakeMailPrograms programs;
    // Set to fail with status 1, but not until it is released below, so it outlives the grace.
    programs.addRecorder(QStringLiteral("thunderbird"), 1, true);
    programs.addRecorder(QStringLiteral("xdg-open"));
    // Time moves by hand through this scope, so the grace can be checked to the millisecond
    // without waiting for it.
    ManualLoopScope scope;
    std::optional<Way> way;
    MailComposerLauncher::open(
        QStringLiteral("Assunto"), html,
        pelmora::DesktopNotificationBackend::writeDraft(QStringLiteral("Assunto"), html),
        [&](Way w) { way = w; });
    // The clock is moved only after the program is known to run; otherwise the grace might not
    // have begun.
    ASSERT_EQ(programs.waitForArguments(QStringLiteral("thunderbird")).size(), 2);
    QCoreApplication::processEvents();
    // One millisecond short of the grace nothing may be reported; the next one reaches it exactly
    // and must bring the report.
    scope.loop.advance(pelmora::ProgramLaunch::graceMs - 1);
    EXPECT_FALSE(way.has_value()) << "still within the grace";
    scope.loop.advance(1);
    ASSERT_TRUE(way.has_value());
    EXPECT_EQ(*way, Way::Thunderbird);

    // Its later end, failed or not, changes nothing, and it is collected: no process is left over.
    programs.release(QStringLiteral("thunderbird"));
    // Launches are children of the application object, so finding none shows that this one was
    // deleted after its process ended. The macro retries while events run, because that end
    // arrives as an event.
    QTRY_VERIFY(qApp->findChildren<pelmora::ProgramLaunch*>().isEmpty());
    EXPECT_FALSE(programs.ran(QStringLiteral("xdg-open")));
}

TEST(MailComposerLauncher, ThunderbirdIsFoundInItsFixedPlacesWhenNotInPath) {
    // Adds no program; it is here so that its destructor clears the search places this test sets
    // for itself.
    FakeMailPrograms programs;
    QTemporaryDir places;
    const QString flatpak = QDir(places.path()).absoluteFilePath(QStringLiteral("org.mozilla.Thunderbird"));
    QFile file(flatpak);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    const QString missing = QDir(places.path()).absoluteFilePath(QStringLiteral("thunderbird"));

    // No search folders, just two fixed paths: the first does not exist, the second exists but is
    // not executable yet.
    MailComposerLauncher::setSearchPlaces({}, {missing, flatpak});
    EXPECT_TRUE(MailComposerLauncher::findThunderbird().isEmpty()) << "a file that cannot run is passed over";
    // Adds the run permission to those already set. The same search now finds the file, so that
    // bit alone made the difference.
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    EXPECT_EQ(MailComposerLauncher::findThunderbird(), flatpak);
}

#include "MailComposerLauncherTest.moc"
