/*
 * Drives the registration form object, without its screen, against servers on the loopback
 * interface. A test fills a form, calls send, skip or cancel and lets the event loop run where a
 * request is under way. It then compares the recorded alerts, the trace lines, the server's record
 * of requests, the marker file and the count of menu openings. The form's base address, time
 * limits and menu opener are static, so the fixture sets them before a test and puts them back
 * after it; a test that changes them must do so before send.
 */
#include "pelmora/views/FirstEntry.h"

#include "HostileHttpServer.h"
#include "LoopbackHttpServer.h"
#include "pelmora/Pelmora.h"
#include "pelmora/util/AppPaths.h"
#include "support/RecordingNotification.h"

#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using pelmora::FirstEntry;
using pelmora::test::HostileHttpServer;
using pelmora::test::LoopbackHttpServer;
using pelmora::test::RecordingNotification;

namespace {

// Filled by position in the brace lists below, and all members have the same type: swapping two
// would still compile and put values into the wrong fields.
struct Entries {
    const char* name;
    const char* state;
    const char* email;
    const char* profession;
    const char* registration;
    const char* type;
};

// The literals are UTF-8; reading them as Latin-1 would turn the "ú" of "Lúcia" into two
// characters.
void fill(FirstEntry& form, const Entries& e) {
    form.setUserName(QString::fromUtf8(e.name));
    form.setSelectedState(QString::fromUtf8(e.state));
    form.setUserEmail(QString::fromUtf8(e.email));
    form.setUserProfession(QString::fromUtf8(e.profession));
    form.setUserRegistration(QString::fromUtf8(e.registration));
    form.setSelectedRegistrationType(QString::fromUtf8(e.type));
}

// Passes all of send's checks, so a test using it gets as far as the network.
const Entries valid{"Ana Lúcia", "SP", "ana@clinica.com.br", "Nutricionista", "12345", "CRN"};

// The process's peak resident memory so far, in KiB.
qint64 peakResidentKiB() {
    // Linux only: elsewhere the open fails and both readings are -1, so their difference is 0 and
    // the memory check at the end of the hostile-answer test passes without measuring.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // Files under /proc report a size of zero, so a loop on atEnd() would stop before the first
    // line; readAll() reads until nothing more comes.
    for (const QByteArray& line : status.readAll().split('\n')) {
        // From "VmHWM:   51234 kB" the first six characters go, then the padding, and the first
        // word left is 51234.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Messages captured from the registration's trace category.
QStringList& traced() {
    // Qt's message handler is a plain function pointer and cannot capture the fixture, so the
    // lines live in a static that SetUp empties.
    static QStringList lines;
    return lines;
}
// Going through QByteArray compares the category's characters; == on two char pointers would
// compare addresses. Messages of other categories are dropped, not passed on, while this handler
// is installed.
void captureTrace(QtMsgType, const QMessageLogContext& context, const QString& message) {
    if (context.category && QByteArray(context.category) == "pelmora.registration")
        traced() << message;
}

// googletest builds a new object for each test, so the storage directory, server, recorder and
// menu count start afresh, while the statics set in SetUp outlive it.
class Registration : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(storage.isValid());
        pelmora::AppPaths::setStorageDir(storage.path());
        // Static too, and left true by an earlier test in the same process that registered.
        pelmora::Pelmora::HAS_FIRST_ENTRY = false;
        // The lambda holds a pointer to this fixture, so TearDown must remove it before the object
        // goes.
        FirstEntry::setMenuOpener([this] { ++menuOpened; });
        FirstEntry::setBaseAddressOverride(server.baseAddress());
        traced().clear();
        previousHandler = qInstallMessageHandler(&captureTrace);
    }
    // Runs after a fatal failure as well, even one in SetUp. In that case previousHandler is still
    // null, which makes Qt install its default handler.
    void TearDown() override {
        qInstallMessageHandler(previousHandler);
        FirstEntry::setMenuOpener({});
        FirstEntry::setBaseAddressOverride({});
        FirstEntry::setTransferTimeout(FirstEntry::defaultTransferTimeoutMs);
        FirstEntry::setDeadline(0);
        pelmora::AppPaths::setStorageDir({});
    }
    bool markerExists() const { return QFile::exists(pelmora::Pelmora::markerPath()); }
    // Sends and waits until the request has ended.
    void sendAndWait(FirstEntry& form) {
        // The spy has to exist before send, which turns busy on before it returns. Two signals are
        // expected: true at the start, false at the end; a third would mean the request ended
        // twice.
        QSignalSpy busy(&form, &FirstEntry::busyChanged);
        form.send();
        ASSERT_TRUE(form.isBusy());
        // Spins the event loop, without which no reply could be handled. Failing here leaves this
        // helper alone, and the calling test carries on.
        QTRY_VERIFY_WITH_TIMEOUT(!form.isBusy(), 10000);
        ASSERT_EQ(busy.count(), 2);
        EXPECT_FALSE(busy.last().first().toBool());
    }

    QTemporaryDir storage;
    LoopbackHttpServer server;
    RecordingNotification recorder;
    QtMessageHandler previousHandler = nullptr;
    // Counts over the whole test, not per form, so a later check of 1 also proves that earlier
    // forms in the test opened nothing.
    int menuOpened = 0;
};

TEST_F(Registration, ChecksRunInOrderAndTheFirstFailureAloneIsShown) {
    struct Case {
        Entries entries;
        const char* message;
    };
    // Several rows break later rules as well, so checks run in another order would give another
    // message. The fourth has a valid state but a bad e-mail, no profession, no registration and
    // no type: only the e-mail is reported. "UF" and "Tipo" are the pickers' placeholders and
    // count as no choice.
    const Case cases[] = {
        {{"", "UF", "", "", "", "Tipo"}, "Por favor, informe o nome."},
        {{" \t ", "SP", "a@b.com", "x", "1", "CRN"}, "Por favor, informe o nome."},
        {{"Ana", "UF", "sem-arroba", "x", "1", "CRN"},
         "Não foi possível efetuar o cadastro no sistema, pois não foi selecionado um estado."},
        {{"Ana", "SP", "sem-arroba", "", "", "Tipo"},
         "Não foi possível efetuar o cadastro no sistema, pois o e-mail não é válido."},
        {{"Ana", "SP", "ana@clinica.com.br", "  ", "1", "CRN"}, "Por favor, informe a profissão."},
        {{"Ana", "SP", "ana@clinica.com.br", "Nutricionista", "", "Tipo"}, "Por favor, informe o registro."},
        {{"Ana", "SP", "ana@clinica.com.br", "Nutricionista", "1", "Tipo"},
         "Não foi possível efetuar o cadastro no sistema, pois não foi selecionado um tipo de registro."},
    };
    for (const Case& c : cases) {
        recorder.clear();
        FirstEntry form;
        fill(form, c.entries);
        form.send();
        // Refusals happen inside send, so the alert is there without the event loop having run.
        // The fatal size check also guards the [0] below.
        ASSERT_EQ(recorder.alerts().size(), 1u) << c.message;
        EXPECT_EQ(recorder.alerts()[0].first, QStringLiteral("Erro"));
        EXPECT_EQ(recorder.alerts()[0].second, QString::fromUtf8(c.message));
        EXPECT_FALSE(form.isBusy()) << c.message;
    }
    EXPECT_EQ(server.connections(), 0) << "nothing is sent after a refusal";
    EXPECT_FALSE(markerExists());
}

TEST_F(Registration, RequestCarriesTheSixKeysInOrderEncodedAsEntered) {
    FirstEntry form;
    // Chosen for characters that a query would misread: a bare "&" would end the profession early,
    // and a bare "+" is commonly decoded as a blank. The outer blanks of " 00+42 " must survive as
    // %2000%2B42%20, since trimming serves the emptiness check alone.
    fill(form, {"José Antônio", "RJ", "jose.antonio@clinica.com.br", "Nutri & Saúde", " 00+42 ", "COREN"});
    sendAndWait(form);
    ASSERT_EQ(server.targets().size(), 1u);
    // Compares raw bytes, because a parsed query would hide the key order and the encoding. The
    // keys come in another order than the members of Entries.
    EXPECT_EQ(server.targets()[0],
              QByteArray("/webservices/SincAppVrk/DadosUsuario.ashx?"
                         "nome=Jos%C3%A9%20Ant%C3%B4nio&email=jose.antonio%40clinica.com.br&"
                         "profissao=Nutri%20%26%20Sa%C3%BAde&tiporegistro=COREN&"
                         "numeroregistro=%2000%2B42%20&uf=RJ"));
    EXPECT_TRUE(recorder.alerts().empty());
    EXPECT_TRUE(markerExists());
    QFile marker(pelmora::Pelmora::markerPath());
    // size() is 0 for an absent file too, so this says something only after markerExists(). The
    // marker carries no content; its existence is the whole message.
    EXPECT_EQ(marker.size(), 0);
    EXPECT_EQ(menuOpened, 1);
    EXPECT_TRUE(pelmora::Pelmora::HAS_FIRST_ENTRY);
}

TEST_F(Registration, FailuresAlertKeepTheValuesAndWriteNoMarker) {
    enum class Fault { ServerError, Refused, Timeout };
    // Timeout stands last because the shortened limit it sets stays in force for the rest of the
    // test; the other two faults run with the default.
    const Fault faults[] = {Fault::ServerError, Fault::Refused, Fault::Timeout};
    for (const Fault fault : faults) {
        recorder.clear();
        traced().clear();
        // One server per fault, so that a status of 500 or a silent mode does not carry over into
        // the next pass.
        LoopbackHttpServer local;
        QString base = local.baseAddress();
        if (fault == Fault::ServerError)
            local.setStatus(500);
        if (fault == Fault::Timeout) {
            local.setSilent(true);
            FirstEntry::setTransferTimeout(300);
        }
        if (fault == Fault::Refused) {
            // A port that was just free and is closed again refuses the connection.
            QTcpServer probe;
            ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
            // The port must be read before close(), after which serverPort() returns 0.
            base = QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort());
            probe.close();
        }
        FirstEntry::setBaseAddressOverride(base);

        FirstEntry form;
        fill(form, valid);
        sendAndWait(form);
        const int kind = static_cast<int>(fault);
        ASSERT_EQ(recorder.alerts().size(), 1u) << kind;
        EXPECT_EQ(recorder.alerts()[0].first, QStringLiteral("Aviso")) << kind;
        EXPECT_EQ(recorder.alerts()[0].second, QStringLiteral("Erro de conexão - favor tentar novamente."))
            << kind;
        EXPECT_EQ(form.userName(), QStringLiteral("Ana Lúcia")) << kind;
        EXPECT_EQ(form.selectedState(), QStringLiteral("SP")) << kind;
        EXPECT_FALSE(markerExists()) << kind;
        EXPECT_EQ(menuOpened, 0) << kind;
        // One line per failure: a second would mean the same failure was reported twice, and the
        // fatal check protects the [0] below.
        ASSERT_EQ(traced().size(), 1) << kind;
        EXPECT_TRUE(traced()[0].startsWith(QStringLiteral("event:"))) << qPrintable(traced()[0]);
        EXPECT_FALSE(traced()[0].contains(QStringLiteral("Ana"))) << "no personal data in the trace";
        EXPECT_FALSE(traced()[0].contains(QStringLiteral("127.0.0.1"))) << "no address in the trace";
        if (fault == Fault::ServerError) {
            EXPECT_TRUE(traced()[0].contains(QStringLiteral("500")));
        }
    }
    // A later successful send writes the marker.
    FirstEntry::setBaseAddressOverride(server.baseAddress());
    // Still under the 300 limit if the loop got as far as the timeout case; the fixture's server
    // answers at once.
    FirstEntry form;
    fill(form, valid);
    sendAndWait(form);
    EXPECT_TRUE(markerExists());
    EXPECT_EQ(menuOpened, 1);
}

TEST_F(Registration, ASecondTapWhileSendingIsIgnored) {
    // A silent server keeps the first request open, so the second send surely finds the form busy.
    // The short limit then ends the request for the test.
    server.setSilent(true);
    FirstEntry::setTransferTimeout(300);
    FirstEntry form;
    fill(form, valid);
    form.send();
    form.send();
    QTRY_VERIFY_WITH_TIMEOUT(!form.isBusy(), 10000);
    // One request and one alert: the second tap is neither queued nor answered with a message of
    // its own.
    EXPECT_EQ(server.targets().size(), 1u);
    EXPECT_EQ(recorder.alerts().size(), 1u);
}

// A service that takes the request and never answers in time: the user cancels and is back on the
// form with everything kept; the answer that arrives afterwards changes nothing, and the user may
// skip or send again.
TEST_F(Registration, CancelDuringAHangingRequestReturnsToTheFormAndIgnoresTheLateAnswer) {
    // Held rather than silent, because the answer has to be released later, after the cancel.
    server.setHeld(true);
    FirstEntry form;
    fill(form, valid);
    QSignalSpy busy(&form, &FirstEntry::busyChanged);
    QSignalSpy finished(&form, &FirstEntry::finished);
    form.send();
    // Cancelling before the request has arrived would leave the server no answer to send late.
    QTRY_COMPARE_WITH_TIMEOUT(server.targets().size(), 1u, 10000);
    ASSERT_TRUE(form.isBusy());

    form.cancel();
    EXPECT_FALSE(form.isBusy());
    ASSERT_EQ(busy.count(), 2);
    EXPECT_FALSE(busy.last().first().toBool());
    // The aborted request lets go of its connection; the answer then sent finds no one.
    QTRY_COMPARE_WITH_TIMEOUT(server.openConnections(), 0, 10000);
    server.releaseHeld();
    // processEvents() does not deliver deleteLater() deletions, so they are flushed first.
    // Whatever the late answer could still set off has then happened before the checks below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_TRUE(recorder.alerts().empty()) << "a cancel is not a failure";
    EXPECT_EQ(finished.count(), 0);
    EXPECT_FALSE(markerExists());
    EXPECT_EQ(menuOpened, 0);
    EXPECT_EQ(busy.count(), 2);
    EXPECT_EQ(form.userName(), QStringLiteral("Ana Lúcia"));
    EXPECT_EQ(form.selectedRegistrationType(), QStringLiteral("CRN"));

    form.cancel(); // nothing runs: nothing happens
    EXPECT_EQ(busy.count(), 2);

    server.setHeld(false);
    // The same form again: a cancel must leave it able to send, not merely to show its values. The
    // server then counts two requests, the cancelled one and this one.
    sendAndWait(form);
    EXPECT_EQ(server.targets().size(), 2u);
    EXPECT_TRUE(markerExists());
    EXPECT_EQ(menuOpened, 1);
}

// Services that answer as none should: a gigabyte (announced, or sent until the connection closes),
// a byte at a time for ever, a redirect to another host or scheme. Each ends in the connection alert
// with nothing registered, soon, without taking the gigabyte into memory and without asking the
// other host; and while one runs, the user can cancel it.
TEST_F(Registration, AnAnswerThatFloodsDripsOrLeadsElsewhereFailsAndCanBeCancelled) {
    using Answer = HostileHttpServer::Answer;
    struct Case {
        const char* name;
        Answer answer;
        const char* location; // %1 the other server's port, %2 this one's
        const char* failure;  // the kind traced
        bool longRunning;     // runs long enough to be cancelled midway
    };
    // "localhost" reaches this machine as well, so a redirect that was followed would find the
    // other server and show in its connection count.
    const Case cases[] = {
        {"a gigabyte announced", Answer::HugeAnnounced, "", "AnswerTooLarge", false},
        {"a gigabyte sent until the end", Answer::HugeUnannounced, "", "AnswerTooLarge", true},
        {"a byte at a time", Answer::Drip, "", "DeadlineExceeded", true},
        {"a redirect to another host", Answer::Redirect, "http://localhost:%1/", "InsecureRedirectError",
         false},
        {"a redirect to another scheme", Answer::Redirect, "https://127.0.0.1:%2/", "InsecureRedirectError",
         false},
    };
    // The drip keeps bytes coming, so a limit on silence would not end it; a limit on the whole
    // request does. It is short enough to expire within sendAndWait's ten seconds.
    FirstEntry::setDeadline(1000);
    // The peak can only rise, so the difference to a second reading covers the whole loop. The
    // growth allowed is 128 * 1024 KiB, or 128 MiB, against the 1,048,576 KiB of a gigabyte.
    const qint64 peakBefore = peakResidentKiB();
    for (const Case& c : cases) {
        for (const bool cancelled : {false, true}) {
            // The other answers may be over before a cancel could land in the middle of them.
            if (cancelled && !c.longRunning)
                continue;
            SCOPED_TRACE(testing::Message() << c.name << (cancelled ? ", cancelled" : ""));
            recorder.clear();
            traced().clear();
            LoopbackHttpServer elsewhere; // answers 200: a redirect followed there would register
            HostileHttpServer hostile(c.answer);
            hostile.setLocation(QString::fromLatin1(c.location)
                                    .arg(elsewhere.baseAddress().section(u':', -1))
                                    .arg(hostile.port())
                                    .toLatin1());
            FirstEntry::setBaseAddressOverride(hostile.baseAddress());
            FirstEntry form;
            fill(form, valid);
            if (cancelled) {
                form.send();
                // Waits for the first bytes of the body, so the cancel falls into a running answer
                // and not into the connecting phase.
                QTRY_VERIFY_WITH_TIMEOUT(hostile.bodySent() > 0, 10000);
                form.cancel();
                EXPECT_FALSE(form.isBusy());
                // Shows that the cancel drops the connection too, instead of merely hiding a
                // download that goes on.
                QTRY_VERIFY_WITH_TIMEOUT(hostile.clientGone(), 10000);
                QCoreApplication::processEvents();
                EXPECT_TRUE(recorder.alerts().empty()) << "a cancel is not a failure";
            } else {
                sendAndWait(form);
                ASSERT_EQ(recorder.alerts().size(), 1u);
                EXPECT_EQ(recorder.alerts()[0].first, QStringLiteral("Aviso"));
                EXPECT_EQ(recorder.alerts()[0].second,
                          QStringLiteral("Erro de conexão - favor tentar novamente."));
                ASSERT_EQ(traced().size(), 1);
                EXPECT_TRUE(traced()[0].contains(QLatin1String(c.failure))) << qPrintable(traced()[0]);
            }
            EXPECT_FALSE(markerExists());
            EXPECT_EQ(menuOpened, 0);
            EXPECT_EQ(elsewhere.connections(), 0) << "the other host was asked";
            // One request also rules out a silent retry.
            EXPECT_EQ(hostile.requests(), 1);
            // Read no further than the cap and what the network holds in between.
            EXPECT_LT(hostile.bodySent(), qint64(32) << 20);
            // A count below dripBytes means the form ended the exchange; had the server run out of
            // bytes, the deadline would not have been tested.
            if (c.answer == Answer::Drip) {
                EXPECT_LT(hostile.bodySent(), HostileHttpServer::dripBytes);
            }
            EXPECT_EQ(form.userName(), QStringLiteral("Ana Lúcia"));
        }
    }
    // Memory that grew with the answer would show here: a gigabyte taken in is far above this.
    EXPECT_LT(peakResidentKiB() - peakBefore, 128 * 1024) << "peak before " << peakBefore << " KiB";
}

TEST_F(Registration, SkipWritesTheMarkerAndOpensTheMenuWithoutSending) {
    FirstEntry form;
    form.skip();
    EXPECT_TRUE(markerExists());
    EXPECT_EQ(menuOpened, 1);

    // Taps that land while the menu slides over the form change nothing: the menu is not toggled
    // shut again and nothing is sent.
    fill(form, valid);
    // Once the form has finished, skip and send both have to do nothing, although the form now
    // holds values that would pass the checks.
    form.skip();
    form.send();
    EXPECT_FALSE(form.isBusy());
    EXPECT_EQ(menuOpened, 1);
    EXPECT_EQ(server.connections(), 0);
}

TEST_F(Registration, AMarkerThatCannotBeWrittenKeepsTheUserOnTheForm) {
    // No directory can be created beneath a regular file, whatever rights the user has. Taking
    // away write permission would not stop a test run as root.
    QFile blocker(storage.filePath(QStringLiteral("arquivo")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    pelmora::AppPaths::setStorageDir(storage.filePath(QStringLiteral("arquivo/dentro")));
    FirstEntry form;
    QSignalSpy finished(&form, &FirstEntry::finished);
    form.skip();
    ASSERT_EQ(recorder.alerts().size(), 1u);
    EXPECT_EQ(recorder.alerts()[0].first, QStringLiteral("Aviso"));
    // The marker comes first: while it cannot be written, the menu stays shut, finished is not
    // emitted and the flag stays false, so the user can try again.
    EXPECT_EQ(menuOpened, 0);
    EXPECT_EQ(finished.count(), 0);
    EXPECT_FALSE(pelmora::Pelmora::HAS_FIRST_ENTRY);
}

} // namespace
