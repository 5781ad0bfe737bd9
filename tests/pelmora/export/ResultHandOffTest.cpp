// A result's mail hand-off and its ways out when no mail program takes it: one hand-off per tap,
// the alert with its three choices, each choice's effect, and the desktop back-end's own alert
// when no program at all is there or one fails at once.
#include "pelmora/views/components/ResultHandOff.h"

#include "pelmora/AppServices.h"
#include "pelmora/DesktopNotificationBackend.h"
#include "pelmora/NotificationInterface.h"
#include "pelmora/util/AppPaths.h"
#include "pelmora/views/components/ResultExport.h"
#include "pelmora/views/popups/Alert.h"
#include "support/FakeMailPrograms.h"
#include "support/RecordingNotification.h"
#include "support/ResultCopyChecks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using pelmora::MailContent;
using pelmora::ResultExport;
using pelmora::ResultHandOff;
using Section = pelmora::Section;

namespace {

// Shared by all the tests below. Accents, an apostrophe, a decimal comma, line breaks, a rule and
// a paragraph are there because the body must come through as HTML unchanged and also turn into
// plain lines.
const MailContent mail{
    QStringLiteral("Aplicativo Pelmora BR: KVS - 2/1/2027"),
    QStringLiteral("<body><font size=\"6\" color=\"#1aa0cb\"><b>Corvanta Vezozi</b></font><br><br>"
                   "<font size=\"-1\"><b>Identificação do Paciente:</b> Maria José d'Ávila</font><br>"
                   "<font size=\"-1\"><b>Data Nasc.:</b> 3/4/1950</font><br>"
                   "<font size=\"-1\"><b>Peso:</b> 61,5kg</font><br><br>"
                   "<font size=\"3\"><b>Avaliação total (máximo 30 pontos):</b> 17.50</font><br>"
                   "<font size=\"-1\"><b>Atenção:</b> Sob risco de desnutrição</font><hr><br>"
                   "<p><b>Perdeu peso nos últimos 3 meses?</b><br>Sim, entre 1 e 3 kg</p></body>")};

// An RFC 5322 message: unfolded headers by lower-case name, and the decoded parts of a multipart
// body by their content type.
struct Message {
    // Inserting a key again replaces its value: of a repeated header, or of two parts with the
    // same content type, the last one is kept.
    QMap<QByteArray, QByteArray> headers;
    QMap<QByteArray, QByteArray> parts;
};

// Splits the bytes at the first blank line, reads the headers, then walks the body line by line
// and stores a part whenever a boundary line ends it. Parts are decoded as base64 whatever their
// own headers say, so it suits messages written that way. Problems are reported as non-fatal
// failures and parsing goes on.
Message parseMessage(const QByteArray& bytes) {
    Message m;
    const qsizetype end = bytes.indexOf("\r\n\r\n");
    EXPECT_GT(end, 0) << "no blank line after the headers";
    QByteArray head = bytes.left(end);
    // A header may continue on a line that begins with a space or tab. Joining these first matters
    // for Content-Type, whose boundary may stand on the second line.
    head.replace("\r\n ", " ").replace("\r\n\t", " ");
    for (const QByteArray& line : head.split('\n')) {
        const QByteArray l = line.trimmed();
        // Cutting at the first colon keeps later ones in the value, such as those in "09:41:30".
        const qsizetype colon = l.indexOf(':');
        EXPECT_GT(colon, 0) << "not a header: " << l.toStdString();
        m.headers.insert(l.left(colon).toLower(), l.mid(colon + 1).trimmed());
    }
    const QByteArray type = m.headers.value("content-type");
    const qsizetype b = type.indexOf("boundary=\"");
    // No quoted boundary means no multipart body, so the caller gets the headers and an empty
    // parts map.
    if (b < 0)
        return m;
    // boundary=" is 10 characters long. For boundary="abc" at b = 0 the closing quote is at 13, so
    // 13 - 0 - 10 = 3 characters are taken, giving "--abc".
    const QByteArray boundary = "--" + type.mid(b + 10, type.indexOf('"', b + 10) - b - 10);
    // The 4 skips the blank line's \r\n\r\n. Splitting at \n leaves a \r on each line, which the
    // loop takes off.
    const QList<QByteArray> pieces = bytes.mid(end + 4).split('\n');
    QByteArray partType;
    QByteArray partBody;
    bool inBody = false;
    for (const QByteArray& raw : pieces) {
        const QByteArray line = raw.endsWith('\r') ? raw.chopped(1) : raw;
        // Also matches the closing "--abc--", and that is what stores the last part. At the first
        // boundary no type has been read yet, so any text before it is dropped.
        if (line.startsWith(boundary)) {
            if (!partType.isEmpty())
                m.parts.insert(partType, QByteArray::fromBase64(partBody));
            partType.clear();
            partBody.clear();
            inBody = false;
        } else if (!inBody && line.isEmpty()) {
            // The first blank line after a boundary ends the part's own headers; from there on
            // lines are content.
            inBody = true;
        } else if (!inBody && line.toLower().startsWith("content-type:")) {
            // "content-type:" has 13 characters. From "text/html; charset=utf-8" just "text/html"
            // is kept, the key the tests look up.
            partType = line.mid(13).trimmed().split(';').first().toLower();
        } else if (inBody) {
            // Lines are joined without their breaks, so the base64 text is one run when it is
            // decoded at the next boundary.
            partBody += line;
        }
    }
    return m;
}

// The documents folder, the clock and the recorded alerts of one test.
class ResultHandOffTest : public ::testing::Test {
protected:
    // The clipboard belongs to the whole process, so it is emptied here to keep one test's copy
    // from passing for another's.
    ResultHandOffTest() {
        services.setFixedTime(QDateTime(QDate(2027, 1, 2), QTime(9, 41, 30)));
        documents = QDir(root.path()).absoluteFilePath(QStringLiteral("Documentos"));
        services.setDocumentsDir(documents);
        QGuiApplication::clipboard()->clear();
    }
    // Lists every file, not just .eml, so an unexpected leftover shows up too; a folder not yet
    // created gives an empty list.
    QStringList saved() const { return QDir(documents).entryList(QDir::Files, QDir::Name); }

    pelmora::AppServices services;
    QTemporaryDir root;
    QString documents;
};

// Replaces the services' back-ends with the recorder, so no mail program is started and the test
// decides when and how a mail ends.
class RecordedHandOff : public ResultHandOffTest {
protected:
    RecordedHandOff() { services.setBackends(notes.backends()); }
    pelmora::test::RecordingNotification notes;
};

} // namespace

TEST_F(RecordedHandOff, OneHandOffAtATime) {
    ResultHandOff handOff(Section::KVS, services);
    QSignalSpy changes(&handOff, &ResultHandOff::mailUnderWayChanged);
    // Keeps the mail under way until endMail(), which gives the second tap something to run into.
    notes.holdMails(true);

    handOff.sendMail(mail);
    handOff.sendMail(mail);
    EXPECT_TRUE(handOff.mailUnderWay());
    EXPECT_EQ(notes.mails().size(), 1u) << "a second tap while one is under way does nothing";

    ASSERT_TRUE(notes.endMail(true));
    EXPECT_FALSE(handOff.mailUnderWay());
    handOff.sendMail(mail);
    EXPECT_EQ(notes.mails().size(), 2u) << "usable again once it ended";
    ASSERT_TRUE(notes.endMail(true));
    // Two hand-offs, each switching the state on and off again: 2 x 2 = 4 signals. The ignored tap
    // must add none.
    EXPECT_EQ(changes.size(), 4);
    EXPECT_TRUE(notes.choiceAlerts().empty()) << "a composer took both";
}

TEST_F(RecordedHandOff, WithoutAComposerEachChoiceOfTheAlertDoesItsPart) {
    notes.setNoComposer(true);
    const QStringList expectedLines = pelmora::test::mailBodyLines(mail.body);

    for (const QString& choice : ResultHandOff::choices()) {
        SCOPED_TRACE(choice.toStdString());
        // The no-composer setting is made once, ahead of the loop, so the test needs clear() to
        // drop the recorded alerts and leave that setting alone.
        notes.clear();
        QGuiApplication::clipboard()->clear();
        ResultHandOff handOff(Section::KVS, services);
        QSignalSpy copied(&handOff, &ResultHandOff::copied);
        // The save round leaves its file in the folder, so a later round compares with this list
        // instead of expecting an empty folder.
        const QStringList before = saved();

        handOff.sendMail(mail);

        EXPECT_FALSE(handOff.mailUnderWay()) << "the mail button is usable again over the alert";
        ASSERT_EQ(notes.choiceAlerts().size(), 1u);
        const auto alert = notes.choiceAlerts()[0];
        EXPECT_EQ(alert.first, QStringLiteral("Aviso"));
        EXPECT_EQ(alert.second,
                  QStringLiteral("Nenhum programa de e-mail foi encontrado. Copie o resultado ou "
                                 "salve a mensagem para enviá-la depois."));
        EXPECT_EQ(alert.choices, (QStringList{QStringLiteral("Copiar resultado"),
                                              QStringLiteral("Salvar mensagem"), QStringLiteral("Fechar")}));
        // Answers the recorded alert as a tap would; the effects checked below come from this
        // call.
        ASSERT_TRUE(notes.choose(choice));

        const QMimeData* clip = QGuiApplication::clipboard()->mimeData();
        if (choice == ResultHandOff::COPY) {
            EXPECT_EQ(pelmora::test::readLines(clip->text()), expectedLines);
            // The clipboard carries the original HTML beside the plain text, so a paste can keep
            // the formatting where the receiving program takes it.
            EXPECT_EQ(clip->html(), mail.body);
            EXPECT_EQ(copied.size(), 1);
        } else {
            EXPECT_TRUE(clip == nullptr || clip->text().isEmpty()) << "nothing copied";
            EXPECT_EQ(copied.size(), 0);
        }
        if (choice == ResultHandOff::SAVE) {
            const QString name = QStringLiteral("Pelmora-KVS-2027-01-02-0941.eml");
            ASSERT_TRUE(saved().contains(name)) << saved().join(u' ').toStdString();
            const QString path = QDir(documents).absoluteFilePath(name);
            // The User flags repeat the current user's rights, so they are left out and the
            // owner's read and write must be all that remains.
            EXPECT_EQ(QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                      QFileDevice::ReadOwner | QFileDevice::WriteOwner)
                << "it holds patient data";
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const Message m = parseMessage(file.readAll());
            EXPECT_EQ(m.headers.value("x-unsent"), QByteArray("1"));
            EXPECT_FALSE(m.headers.contains("to")) << "the user addresses it";
            // Only the beginning is compared, since the offset from UTC that follows depends on
            // the machine's time zone.
            EXPECT_TRUE(m.headers.value("date").startsWith("Sat, 02 Jan 2027 09:41:30"));
            // The HTML must come back unchanged after encoding and decoding, while the plain part
            // is compared line by line, leaving the kind of line break open.
            EXPECT_EQ(QString::fromUtf8(m.parts.value("text/html")), mail.body);
            EXPECT_EQ(pelmora::test::readLines(QString::fromUtf8(m.parts.value("text/plain"))),
                      expectedLines);
            ASSERT_EQ(notes.alerts().size(), 1u);
            EXPECT_EQ(notes.alerts()[0].second, QStringLiteral("Mensagem salva em ") + path);
        } else {
            EXPECT_EQ(saved(), before) << "nothing saved";
            EXPECT_TRUE(notes.alerts().empty());
        }
    }
    // Saved twice in the same minute, the second file never overwrites the first.
    notes.clear();
    // Another section than in the loop, so its two files have names of their own. One hand-off
    // serves both saves, which also shows that it can be used again after a choice.
    ResultHandOff handOff(Section::Calc, services);
    handOff.sendMail(mail);
    ASSERT_TRUE(notes.choose(ResultHandOff::SAVE));
    handOff.sendMail(mail);
    ASSERT_TRUE(notes.choose(ResultHandOff::SAVE));
    // The space in " (2)" sorts before the dot, so the second file comes first. The KVS file is
    // the one left by the loop's save round.
    EXPECT_EQ(saved(), (QStringList{QStringLiteral("Pelmora-Calculadora-2027-01-02-0941 (2).eml"),
                                    QStringLiteral("Pelmora-Calculadora-2027-01-02-0941.eml"),
                                    QStringLiteral("Pelmora-KVS-2027-01-02-0941.eml")}));
    for (const QString& name : saved())
        EXPECT_FALSE(name.contains(QStringLiteral("Maria"))) << "no patient name in a file name";
}

TEST_F(RecordedHandOff, TheAlertStillCopiesWhenTheScreenHasGone) {
    notes.setNoComposer(true);
    notes.holdMails(true);
    // Held by pointer so that the test can destroy it at a chosen moment, while its mail is still
    // under way.
    auto handOff = std::make_unique<ResultHandOff>(Section::EAT, services);
    handOff->sendMail(mail);
    handOff.reset(); // the user left the questionnaire meanwhile
    // The failure arrives after the hand-off object is gone, so the alert and its copy choice must
    // work from content kept elsewhere than in that object.
    ASSERT_TRUE(notes.endMail(false));
    ASSERT_TRUE(notes.choose(ResultHandOff::COPY));
    EXPECT_EQ(pelmora::test::readLines(QGuiApplication::clipboard()->text()),
              pelmora::test::mailBodyLines(mail.body));
}

// A draft that could not be written (a full or protected storage) is not blamed on a missing mail
// program: the alert names the real cause and keeps the same ways out.
TEST_F(RecordedHandOff, ADraftThatCouldNotBeWrittenIsSaidSoWithTheSameChoices) {
    notes.setOutcome(pelmora::test::RecordingNotification::Outcome::NotWritten);
    ResultHandOff handOff(Section::Calc, services);
    handOff.sendMail(mail);
    EXPECT_FALSE(handOff.mailUnderWay());
    ASSERT_EQ(notes.choiceAlerts().size(), 1u);
    const auto alert = notes.choiceAlerts()[0];
    EXPECT_EQ(alert.first, QStringLiteral("Aviso"));
    EXPECT_EQ(alert.second, ResultHandOff::NOT_WRITTEN);
    // The two texts must differ, or the check above could not tell one cause from the other.
    EXPECT_NE(alert.second, ResultHandOff::NO_MAIL_PROGRAM);
    EXPECT_EQ(alert.choices, ResultHandOff::choices());
    ASSERT_TRUE(notes.choose(ResultHandOff::COPY));
    EXPECT_EQ(pelmora::test::readLines(QGuiApplication::clipboard()->text()),
              pelmora::test::mailBodyLines(mail.body));
}

TEST_F(RecordedHandOff, TheClipboardTextIsTheDraftsPlainTextWithLineFeeds) {
    ResultExport::copyToClipboard(mail);
    const QString text = QGuiApplication::clipboard()->text();
    // The text begins with the heading itself, without a blank line in front.
    EXPECT_EQ(text.split(u'\n').first(), QStringLiteral("Corvanta Vezozi"));
    // Each <br> becomes a single \n and the tags vanish. A \r\n between these lines would keep the
    // text from being found.
    EXPECT_TRUE(text.contains(QStringLiteral("\nIdentificação do Paciente: Maria José d'Ávila\nData Nasc.: "
                                             "3/4/1950\nPeso: 61,5kg\n")))
        << text.toStdString();
    // Nothing may follow the last answer, not even the line break that a closing paragraph could
    // leave.
    EXPECT_TRUE(text.endsWith(QStringLiteral("Perdeu peso nos últimos 3 meses?\nSim, entre 1 e 3 kg")));
}

namespace {

// The desktop back-end for real, with only the programs a test puts there and a storage folder.
class DesktopHandOff : public ResultHandOffTest {
protected:
    // Leaves the services' back-ends as they are, so real drafts are written and real processes
    // started. The storage path and the alert's state are static, hence set here and put back in
    // the destructor.
    DesktopHandOff() {
        pelmora::AppPaths::setStorageDir(storage.path());
        pelmora::Alert::resetForTests();
        window.resize(480, 800);
        window.show();
        QApplication::setActiveWindow(&window);
    }
    ~DesktopHandOff() override {
        // topLevelWidgets() returns a list of its own, so deleting boxes while walking it is fine.
        // A box left over from a failed test would otherwise be found by the next test's
        // shownAlert().
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(w))
                delete w;
        pelmora::Alert::resetForTests();
        pelmora::AppPaths::setStorageDir({});
    }
    // Hidden boxes are passed over, so one that is closed but not yet deleted doesn't count as
    // shown. Returns null when there is none.
    QMessageBox* shownAlert() const {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
                return box;
        return nullptr;
    }
    QStringList drafts() const {
        return QDir(pelmora::DesktopNotificationBackend::outboxDir())
            .entryList({QStringLiteral("*.eml")}, QDir::Files);
    }

    QTemporaryDir storage;
    pelmora::test::FakeMailPrograms programs;
    QWidget window;
};

} // namespace

TEST_F(DesktopHandOff, NoProgramOrOneFailingAtOnceGivesTheAlertWithItsButtons) {
    // Between them the three rows press each button once: press is the index into choices(), 0 to
    // copy, 1 to save and 2 to close.
    const struct {
        const char* name;
        int thunderbird; // exit status; -1 not there
        int opener;
        int press; // the alert's button pressed
    } cases[] = {{"no program at all", -1, -1, 1},
                 {"the opener fails at once", -1, 4, 0},
                 {"both fail at once", 1, 3, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // New for each row, so a program placed for one row isn't carried into the next.
        pelmora::test::FakeMailPrograms fakes;
        if (c.thunderbird >= 0)
            fakes.addRecorder(QStringLiteral("thunderbird"), c.thunderbird);
        if (c.opener >= 0)
            fakes.addRecorder(QStringLiteral("xdg-open"), c.opener);
        ResultHandOff handOff(Section::Calc, services);

        handOff.sendMail(mail);
        // That a program has failed is learnt through the event loop, so the alert is waited for
        // rather than expected at once.
        QTRY_VERIFY(shownAlert() != nullptr);
        QMessageBox* box = shownAlert();
        EXPECT_FALSE(handOff.mailUnderWay());
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Aviso"));
        EXPECT_EQ(box->text(), ResultHandOff::NO_MAIL_PROGRAM);
        QStringList captions;
        for (QAbstractButton* b : box->buttons())
            captions << b->text();
        // The order of the buttons depends on the platform's style, so the captions are sorted
        // before comparing.
        captions.sort();
        EXPECT_EQ(captions, (QStringList{QStringLiteral("Copiar resultado"), QStringLiteral("Fechar"),
                                         QStringLiteral("Salvar mensagem")}));
        // Enter copies the result and Escape closes, so neither key writes a file by accident.
        EXPECT_EQ(box->defaultButton()->text(), QStringLiteral("Copiar resultado"));
        EXPECT_EQ(box->escapeButton()->text(), QStringLiteral("Fechar"));
        // The fixture's window is 480 wide; the frame is measured, not just the content.
        EXPECT_LE(box->frameGeometry().width(), window.width()) << "it fits a phone";
        QDir().mkpath(QStringLiteral(PELMORA_BUILD_DIR "/screenshots"));
        box->grab().save(QStringLiteral(PELMORA_BUILD_DIR "/screenshots/no-mail-program-alert-phone.png"));

        // Each button does its part: copy, save (saying where in an alert of its own), or close.
        QGuiApplication::clipboard()->clear();
        QAbstractButton* button =
            box->findChild<QAbstractButton*>(QStringLiteral("alertChoice%1").arg(c.press));
        ASSERT_NE(button, nullptr);
        // Ties the button's object name to its place in choices(): with press 1, "alertChoice1"
        // must read "Salvar mensagem".
        ASSERT_EQ(button->text(), ResultHandOff::choices()[c.press]);
        QTest::mouseClick(button, Qt::LeftButton);
        // Ends when no alert is shown or a different one is, which covers all three choices. From
        // here on box is just compared as an address, because the closed dialog may already be
        // deleted.
        QTRY_VERIFY(shownAlert() != box);
        const QString copied = QGuiApplication::clipboard()->text();
        if (c.press == 1) {
            ASSERT_NE(shownAlert(), nullptr);
            EXPECT_TRUE(shownAlert()->text().startsWith(QStringLiteral("Mensagem salva em ") + documents));
            EXPECT_EQ(saved().size(), 1);
            // The alert telling where the file went must be closed here, or the next row would
            // take it for its own.
            QTest::keyClick(shownAlert(), Qt::Key_Escape);
            QTRY_VERIFY(shownAlert() == nullptr);
        } else {
            EXPECT_EQ(shownAlert(), nullptr);
            EXPECT_TRUE(saved().isEmpty());
        }
        if (c.press == 0)
            EXPECT_EQ(pelmora::test::readLines(copied), pelmora::test::mailBodyLines(mail.body));
        else
            EXPECT_TRUE(copied.isEmpty());
        // The rows share one documents folder; without this the file saved in the first row would
        // break the empty-folder check of the next two.
        for (const QString& f : saved())
            QFile::remove(QDir(documents).absoluteFilePath(f));
    }
}

TEST_F(DesktopHandOff, ADoubleTapWritesOneDraftAndStartsOneProgram) {
    programs.addRecorder(QStringLiteral("thunderbird"));
    ResultHandOff handOff(Section::EAT, services);

    handOff.sendMail(mail);
    // Sent before the event loop has run again, so the first hand-off is still under way and this
    // one must be dropped.
    handOff.sendMail(mail);

    // Waits until the hand-off has ended, so the counts below are taken when nothing more is due
    // from it.
    QTRY_VERIFY(!handOff.mailUnderWay());
    EXPECT_EQ(programs.waitForArguments(QStringLiteral("thunderbird")).size(), 2);
    // Run count and draft count are checked separately: a second draft could be written without a
    // second program being started.
    EXPECT_EQ(programs.runs(QStringLiteral("thunderbird")), 1);
    EXPECT_EQ(drafts().size(), 1);
    EXPECT_EQ(shownAlert(), nullptr) << "the composer took it";
}
