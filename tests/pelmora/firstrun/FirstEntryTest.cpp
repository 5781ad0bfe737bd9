/*
 * Drives the registration form against an HTTP server on the local machine and checks what is
 * sent, which alerts appear, and when the marker file is written and the menu opened. The fixture
 * replaces the form's static settings, counts menu openings and records trace lines, then restores
 * all this after each test. Most tests fill the form and send it, waiting on its busy state;
 * others cancel or skip. The marker, the menu and HAS_FIRST_ENTRY belong together: a success sets
 * them, a failure or cancel leaves them alone.
 */
#include "pelmora/views/FirstEntry.h"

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
using pelmora::test::LoopbackHttpServer;
using pelmora::test::RecordingNotification;

namespace {

// The values follow the order of these fields in the braces, which isn't the order of the
// request's keys. "UF" and "Tipo" stand for a state and a registration type not yet selected.
struct Entries {
    const char* name;
    const char* state;
    const char* email;
    const char* profession;
    const char* registration;
    const char* type;
};

// The strings are UTF-8 literals with accents, so they are converted explicitly.
void fill(FirstEntry& form, const Entries& e) {
    form.setUserName(QString::fromUtf8(e.name));
    form.setSelectedState(QString::fromUtf8(e.state));
    form.setUserEmail(QString::fromUtf8(e.email));
    form.setUserProfession(QString::fromUtf8(e.profession));
    form.setUserRegistration(QString::fromUtf8(e.registration));
    form.setSelectedRegistrationType(QString::fromUtf8(e.type));
}

const Entries valid{"Ana Lúcia", "SP", "ana@clinica.com.br", "Nutricionista", "12345", "CRN"};

// Messages captured from the registration's trace category.
QStringList& traced() {
    // A message handler is a plain function and can't hold state, so the lines live in a static
    // list that is made on first use.
    static QStringList lines;
    return lines;
}
void captureTrace(QtMsgType, const QMessageLogContext& context, const QString& message) {
    // The category may be null and is tested before it is compared. Messages of other categories
    // are dropped, so they can't disturb the line counts.
    if (context.category && QByteArray(context.category) == "pelmora.registration")
        traced() << message;
}

class Registration : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(storage.isValid());
        pelmora::AppPaths::setStorageDir(storage.path());
        // This flag is static; a value left by an earlier test would make the form look registered
        // already.
        pelmora::Pelmora::HAS_FIRST_ENTRY = false;
        // Counting replaces the real menu, which would need a running application.
        FirstEntry::setMenuOpener([this] { ++menuOpened; });
        FirstEntry::setBaseAddressOverride(server.baseAddress());
        traced().clear();
        previousHandler = qInstallMessageHandler(&captureTrace);
    }
    void TearDown() override {
        // Qt's earlier handler is put back first, so nothing logged during the rest of the
        // clean-up lands in the list.
        qInstallMessageHandler(previousHandler);
        FirstEntry::setMenuOpener({});
        FirstEntry::setBaseAddressOverride({});
        // Some tests shorten the timeout to 300 ms, and the setting is shared by all forms.
        FirstEntry::setTransferTimeout(FirstEntry::defaultTransferTimeoutMs);
        pelmora::AppPaths::setStorageDir({});
    }
    bool markerExists() const { return QFile::exists(pelmora::Pelmora::markerPath()); }
    // Sends and waits until the request has ended.
    void sendAndWait(FirstEntry& form) {
        // The spy is attached before send(), because the form is busy as soon as send() returns.
        // Two signals are expected, one for busy and one for idle. An ASSERT failing in this
        // helper leaves only the helper; the calling test goes on.
        QSignalSpy busy(&form, &FirstEntry::busyChanged);
        form.send();
        ASSERT_TRUE(form.isBusy());
        QTRY_VERIFY_WITH_TIMEOUT(!form.isBusy(), 10000);
        ASSERT_EQ(busy.count(), 2);
        EXPECT_FALSE(busy.last().first().toBool());
    }

    QTemporaryDir storage;
    LoopbackHttpServer server;
    RecordingNotification recorder;
    QtMessageHandler previousHandler = nullptr;
    int menuOpened = 0;
};

TEST_F(Registration, ChecksRunInOrderAndTheFirstFailureAloneIsShown) {
    struct Case {
        Entries entries;
        const char* message;
    };
    // Most rows have further errors behind the one expected, which proves the order: the first row
    // fails in every field, yet only the name is reported. Blank text such as " \t " counts as
    // missing.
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
        // A new form for each row, so no value or state is left from the row before.
        FirstEntry form;
        fill(form, c.entries);
        form.send();
        ASSERT_EQ(recorder.alerts().size(), 1u) << c.message;
        EXPECT_EQ(recorder.alerts()[0].first, QStringLiteral("Erro"));
        EXPECT_EQ(recorder.alerts()[0].second, QString::fromUtf8(c.message));
        EXPECT_FALSE(form.isBusy()) << c.message;
    }
    // Counted on the server's side and over all rows, so a connection opened by any one of them
    // would show here.
    EXPECT_EQ(server.connections(), 0) << "nothing is sent after a refusal";
    EXPECT_FALSE(markerExists());
}

TEST_F(Registration, RequestCarriesTheSixKeysInOrderEncodedAsEntered) {
    FirstEntry form;
    fill(form, {"José Antônio", "RJ", "jose.antonio@clinica.com.br", "Nutri & Saúde", " 00+42 ", "COREN"});
    sendAndWait(form);
    ASSERT_EQ(server.targets().size(), 1u);
    // The keys have a fixed order that differs from Entries. Values are percent-encoded as UTF-8:
    // "é" becomes %C3%A9 and "&" becomes %26, which would otherwise start a new key. In " 00+42 "
    // the outer spaces stay as %20 and the plus becomes %2B, since a bare plus is often read as a
    // space.
    EXPECT_EQ(server.targets()[0],
              QByteArray("/webservices/SincAppVrk/DadosUsuario.ashx?"
                         "nome=Jos%C3%A9%20Ant%C3%B4nio&email=jose.antonio%40clinica.com.br&"
                         "profissao=Nutri%20%26%20Sa%C3%BAde&tiporegistro=COREN&"
                         "numeroregistro=%2000%2B42%20&uf=RJ"));
    EXPECT_TRUE(recorder.alerts().empty());
    EXPECT_TRUE(markerExists());
    QFile marker(pelmora::Pelmora::markerPath());
    // The marker is empty; that it exists is all it says.
    EXPECT_EQ(marker.size(), 0);
    EXPECT_EQ(menuOpened, 1);
    EXPECT_TRUE(pelmora::Pelmora::HAS_FIRST_ENTRY);
}

TEST_F(Registration, FailuresAlertKeepTheValuesAndWriteNoMarker) {
    enum class Fault { ServerError, Refused, Timeout };
    const Fault faults[] = {Fault::ServerError, Fault::Refused, Fault::Timeout};
    for (const Fault fault : faults) {
        recorder.clear();
        traced().clear();
        // Each fault has its own server, so a status or silence set for one doesn't reach the
        // next, and the fixture's server stays usable for the final send.
        LoopbackHttpServer local;
        QString base = local.baseAddress();
        if (fault == Fault::ServerError)
            local.setStatus(500);
        if (fault == Fault::Timeout) {
            local.setSilent(true);
            // The short limit stays in force for the successful send after the loop; TearDown sets
            // the default again.
            FirstEntry::setTransferTimeout(300);
        }
        if (fault == Fault::Refused) {
            // A port that was just free and is closed again refuses the connection.
            QTcpServer probe;
            ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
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
        // One line for each failure. It may carry the kind of error and the HTTP status, but
        // neither the entered name nor the server's address.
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
    FirstEntry form;
    fill(form, valid);
    sendAndWait(form);
    EXPECT_TRUE(markerExists());
    EXPECT_EQ(menuOpened, 1);
}

TEST_F(Registration, ASecondTapWhileSendingIsIgnored) {
    // A server that doesn't answer keeps the first request running, so the second send() surely
    // meets a busy form. The timeout then ends the request, with one alert and not two.
    server.setSilent(true);
    FirstEntry::setTransferTimeout(300);
    FirstEntry form;
    fill(form, valid);
    form.send();
    form.send();
    QTRY_VERIFY_WITH_TIMEOUT(!form.isBusy(), 10000);
    EXPECT_EQ(server.targets().size(), 1u);
    EXPECT_EQ(recorder.alerts().size(), 1u);
}

// A service that takes the request and never answers in time: the user cancels and is back on the
// form with everything kept; the answer that arrives afterwards changes nothing, and the user may
// skip or send again.
TEST_F(Registration, CancelDuringAHangingRequestReturnsToTheFormAndIgnoresTheLateAnswer) {
    server.setHeld(true);
    FirstEntry form;
    fill(form, valid);
    QSignalSpy busy(&form, &FirstEntry::busyChanged);
    QSignalSpy finished(&form, &FirstEntry::finished);
    form.send();
    // Waits until the server has received the request, so that cancel() meets one truly under way
    // and not one still to be sent.
    QTRY_COMPARE_WITH_TIMEOUT(server.targets().size(), 1u, 10000);
    ASSERT_TRUE(form.isBusy());

    form.cancel();
    EXPECT_FALSE(form.isBusy());
    // cancel() takes effect at once: the second busy signal is there without the event loop having
    // run.
    ASSERT_EQ(busy.count(), 2);
    EXPECT_FALSE(busy.last().first().toBool());
    // The aborted request lets go of its connection; the answer then sent finds no one.
    QTRY_COMPARE_WITH_TIMEOUT(server.openConnections(), 0, 10000);
    server.releaseHeld();
    // Objects waiting for deferred deletion are removed and pending events delivered here, so that
    // a late reaction to the answer would have happened before the checks below.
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
    sendAndWait(form);
    // The cancelled request counts too, as the server had received it; the second target is the
    // new send.
    EXPECT_EQ(server.targets().size(), 2u);
    EXPECT_TRUE(markerExists());
    EXPECT_EQ(menuOpened, 1);
}

// Skipping has the same result as a successful registration, only without a request: marker
// written, menu opened once.
TEST_F(Registration, SkipWritesTheMarkerAndOpensTheMenuWithoutSending) {
    FirstEntry form;
    form.skip();
    EXPECT_TRUE(markerExists());
    EXPECT_EQ(menuOpened, 1);

    // Taps that land while the menu slides over the form change nothing: the menu is not toggled
    // shut again and nothing is sent.
    fill(form, valid);
    form.skip();
    // The form is valid at this point, so a refused entry can't be the reason why nothing is sent.
    form.send();
    EXPECT_FALSE(form.isBusy());
    EXPECT_EQ(menuOpened, 1);
    EXPECT_EQ(server.connections(), 0);
}

TEST_F(Registration, AMarkerThatCannotBeWrittenKeepsTheUserOnTheForm) {
    QFile blocker(storage.filePath(QStringLiteral("arquivo")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The storage folder would lie below a regular file, so it can't be created, and neither can
    // the marker in it.
    pelmora::AppPaths::setStorageDir(storage.filePath(QStringLiteral("arquivo/dentro")));
    FirstEntry form;
    QSignalSpy finished(&form, &FirstEntry::finished);
    form.skip();
    ASSERT_EQ(recorder.alerts().size(), 1u);
    EXPECT_EQ(recorder.alerts()[0].first, QStringLiteral("Aviso"));
    // The marker comes before everything else: when writing it fails, the menu stays closed,
    // finished isn't emitted and the flag remains false, so the user can try again.
    EXPECT_EQ(menuOpened, 0);
    EXPECT_EQ(finished.count(), 0);
    EXPECT_FALSE(pelmora::Pelmora::HAS_FIRST_ENTRY);
}

} // namespace
