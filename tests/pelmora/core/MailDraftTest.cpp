#include "pelmora/util/MailDraft.h"

#include "pelmora/DesktopNotificationBackend.h"
#include "pelmora/util/AppPaths.h"
#include "platform/Stage.h"
#include "support/FullDisk.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

using pelmora::DesktopNotificationBackend;
using pelmora::MailDraft;
using MailOutcome = pelmora::NotificationBackend::MailOutcome;

namespace {

struct Parsed {
    QMap<QByteArray, QByteArray> headers; // unfolded
    QByteArray body;
};

Parsed parse(const QByteArray& message) {
    Parsed p;
    // The first empty line ends the headers; the 4 added below is the length of its two CRLF
    // pairs.
    const qsizetype end = message.indexOf("\r\n\r\n");
    const QByteArray head = message.left(end);
    p.body = message.mid(end + 4);
    QByteArray unfolded = head;
    // Has to come before the split into lines: a line that begins with a blank continues the
    // header above it. "Subject: a", CRLF, " b" becomes "Subject: a b".
    unfolded.replace("\r\n ", " ");
    for (const QByteArray& line : unfolded.split('\n')) {
        // Splitting at LF leaves the CR at the end of the line.
        const QByteArray l = line.endsWith('\r') ? line.chopped(1) : line;
        const qsizetype colon = l.indexOf(':');
        // Names go in as lower case, so the tests ask for "x-unsent" however the message writes
        // it. Only the first colon parts name from value, which keeps the colons of a time whole.
        // A repeated header replaces the earlier one.
        p.headers.insert(l.left(colon).toLower(), l.mid(colon + 1).trimmed());
    }
    return p;
}

// Decodes a run of "=?UTF-8?B?...?=" words separated by blanks.
QString decodeWords(const QByteArray& value) {
    // Collects the bytes of all words before converting from UTF-8, so a character whose bytes are
    // spread over two words still comes out right.
    QByteArray bytes;
    for (const QByteArray& word : value.split(' ')) {
        if (word.isEmpty())
            continue;
        EXPECT_TRUE(word.startsWith("=?UTF-8?B?") && word.endsWith("?=")) << word.constData();
        // RFC 2047 allows an encoded word 75 characters, its markers included.
        EXPECT_LE(word.size(), 75);
        // Cuts off the 10 characters in front and the 2 behind: "=?UTF-8?B?YWJj?=" has 16, so
        // mid(10, 4) gives "YWJj", which decodes to "abc".
        bytes += QByteArray::fromBase64(word.mid(10, word.size() - 12));
    }
    return QString::fromUtf8(bytes);
}

// The decoded body of the part with the given content type.
QString partBody(const QByteArray& body, const QByteArray& boundary, const QByteArray& type) {
    qsizetype at = 0;
    // With the CRLF the marker matches only the start of a part. The closing line has "--" after
    // the boundary, so the loop ends there.
    const QByteArray marker = "--" + boundary + "\r\n";
    while ((at = body.indexOf(marker, at)) >= 0) {
        at += marker.size();
        const qsizetype headEnd = body.indexOf("\r\n\r\n", at);
        const QByteArray head = body.mid(at, headEnd - at);
        // Searched without the CRLF, so that the closing line is found too and the last part has
        // an end.
        const qsizetype next = body.indexOf("--" + boundary, headEnd);
        if (head.contains("Content-Type: " + type)) {
            EXPECT_TRUE(head.contains("Content-Transfer-Encoding: base64"));
            // By default fromBase64() passes over characters outside its alphabet, so the line
            // breaks in the encoded text do no harm.
            return QString::fromUtf8(QByteArray::fromBase64(body.mid(headEnd + 4, next - headEnd - 4)));
        }
    }
    return {};
}

// Over 100 characters and not pure ASCII, so it cannot fit into one encoded word and its header
// has to be folded.
const QString subject =
    QStringLiteral("Aplicativo Pelmora BR: Calculadora TNE - 23/12/2026 — avaliação nutricional "
                   "do paciente com índice de massa corporal elevado");
const QString html = QStringLiteral("<html><body><p><b>Peso atual:</b> 70,5 kg</p><p>IMC: 24.2 &amp; "
                                    "classificação eutrofia</p><br/>Volume: 1.500 mL</body></html>");

} // namespace

TEST(MailDraft, IsAnUnsentDraftWithAnEncodedSubjectAndBothAlternatives) {
    const QByteArray message = MailDraft(subject, html).toBytes();
    const Parsed p = parse(message);

    // Mail programs that know this header open the message for editing, as one still to be sent.
    // The address headers checked next have to be absent, since the user fills in the recipient.
    EXPECT_EQ(p.headers.value("x-unsent"), QByteArray("1"));
    EXPECT_FALSE(p.headers.contains("to"));
    EXPECT_FALSE(p.headers.contains("cc"));
    EXPECT_FALSE(p.headers.contains("bcc"));
    EXPECT_EQ(p.headers.value("mime-version"), QByteArray("1.0"));
    EXPECT_TRUE(p.headers.contains("date"));
    EXPECT_EQ(decodeWords(p.headers.value("subject")), subject);

    const QByteArray contentType = p.headers.value("content-type");
    ASSERT_TRUE(contentType.startsWith("multipart/alternative; boundary=\""));
    // Takes what follows the opening quote and drops the closing one: boundary="abc" gives abc.
    // This holds only while the boundary is the last thing in the header.
    const QByteArray boundary = contentType.mid(contentType.indexOf('"') + 1).chopped(1);
    EXPECT_EQ(partBody(p.body, boundary, "text/html; charset=UTF-8"), html);
    const QString plain = partBody(p.body, boundary, "text/plain; charset=UTF-8");
    EXPECT_TRUE(plain.contains(QStringLiteral("Peso atual: 70,5 kg"))) << plain.toStdString();
    EXPECT_TRUE(plain.contains(QStringLiteral("IMC: 24.2 & classificação eutrofia"))) << plain.toStdString();
    EXPECT_FALSE(plain.contains(QLatin1Char('<')));
    // The "--" after the boundary ends the multipart body; without it a reader would expect
    // another part.
    EXPECT_TRUE(p.body.endsWith("--" + boundary + "--\r\n"));

    // Every line ends in CRLF and stays under 998 octets, even for a long body on one line.
    const QByteArray longMessage = MailDraft(subject, QString(5000, QLatin1Char('x'))).toBytes();
    for (const QByteArray& bytes : {message, longMessage}) {
        // Once the CRLF pairs are gone, an LF or CR still in the text stood alone. It works on a
        // copy, because replace() changes the array.
        EXPECT_FALSE(QByteArray(bytes).replace("\r\n", "").contains('\n'));
        EXPECT_FALSE(QByteArray(bytes).replace("\r\n", "").contains('\r'));
        for (const QByteArray& line : bytes.split('\n'))
            EXPECT_LT(line.size(), 998);
    }
    // A header line that holds encoded words stays within 76 characters, the first one included.
    for (const QByteArray& line : message.left(message.indexOf("\r\n\r\n")).split('\n')) {
        if (line.contains("=?")) {
            EXPECT_LE(line.chopped(line.endsWith('\r') ? 1 : 0).size(), 76) << line.constData();
        }
    }
}

// Stands in for the desktop's mail program: QDesktopServices hands it every file address.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    void open(const QUrl& url) { urls << url; }
};

TEST(DesktopNotificationBackend, SendMailWritesTheDraftToTheOutboxAndHandsItToTheMailProgram) {
    QTemporaryDir storage;
    pelmora::AppPaths::setStorageDir(storage.path());
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");

    DesktopNotificationBackend backend;
    int handedOver = 0;
    const auto count = [&](MailOutcome outcome) { handedOver += outcome == MailOutcome::Taken ? 1 : 100; };
    backend.sendMail(subject, html, count);
    backend.sendMail(subject, html, count);
    QTRY_COMPARE(handedOver, 2);

    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    pelmora::AppPaths::setStorageDir({});
    ASSERT_EQ(catcher.urls.size(), 2);
    EXPECT_NE(catcher.urls[0], catcher.urls[1]) << "each mail is its own draft";
    const QString path = catcher.urls[0].toLocalFile();
    EXPECT_EQ(QFileInfo(path).absolutePath(),
              QDir(storage.path()).absoluteFilePath(QStringLiteral("outbox")));
    EXPECT_TRUE(path.endsWith(QStringLiteral(".eml")));
    // The drafts hold patient data: readable by the user alone.
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const auto others = QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                        QFileDevice::WriteOther | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    EXPECT_EQ(QFileInfo(path).permissions() & (ownerOnly | others), ownerOnly);
    EXPECT_EQ(QFileInfo(QFileInfo(path).absolutePath()).permissions() & others, QFileDevice::Permissions());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const Parsed p = parse(file.readAll());
    EXPECT_EQ(decodeWords(p.headers.value("subject")), subject);
    EXPECT_EQ(p.headers.value("x-unsent"), QByteArray("1"));
}

TEST(DesktopNotificationBackend, DraftsAreTheUsersAloneAndOldOnesGoAtStartUp) {
    QTemporaryDir storage;
    pelmora::AppPaths::setStorageDir(storage.path());
    // The path follows from the storage directory, so it is asked for after setStorageDir().
    const QString outbox = DesktopNotificationBackend::outboxDir();
    // An outbox left open to others by an earlier version, with a draft of two days ago in it.
    ASSERT_TRUE(QDir().mkpath(outbox));
    // Qt's flags use one hexadecimal digit each for owner, user, group and others. 7 is read,
    // write and enter, 5 is read and enter, so this is mode 0755.
    QFile::setPermissions(outbox, QFileDevice::Permissions(0x7755));
    const QString old = QDir(outbox).filePath(QStringLiteral("rascunho-antigo.eml"));
    const QString recent = QDir(outbox).filePath(QStringLiteral("rascunho-recente.eml"));
    for (const QString& path : {old, recent}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    // Aged only after the writing above is finished and closed, because a write would set the
    // modification time to now again.
    QFile aged(old);
    ASSERT_TRUE(aged.open(QIODevice::ReadWrite));
    aged.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime);
    aged.close();

    DesktopNotificationBackend::removeOldDrafts();
    EXPECT_FALSE(QFile::exists(old));
    // Made moments ago, so it has to stay: age decides, not the mere fact of lying in the outbox.
    EXPECT_TRUE(QFile::exists(recent));

    const QString draft = DesktopNotificationBackend::writeDraft(subject, html);
    pelmora::AppPaths::setStorageDir({});
    ASSERT_FALSE(draft.isEmpty());
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // The folder was there already, with rights for others, so those must have been taken away and
    // not merely left out on creation.
    EXPECT_EQ(QFileInfo(outbox).permissions() & others, QFileDevice::Permissions());
    EXPECT_EQ(QFileInfo(draft).permissions() & others, QFileDevice::Permissions());
    EXPECT_TRUE(QFileInfo(draft).permissions() & QFileDevice::ReadOwner);
}

// An outbox that cannot take the draft, because a file stands in its place or because the disk fills
// up halfway through the draft: nothing is handed over and no part of a draft is left; the caller,
// told so, offers the other ways out.
TEST(DesktopNotificationBackend, AnUnwritableOutboxHandsNothingOverAndSaysSo) {
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full ? "full" : "a file in its place");
        QTemporaryDir storage;
        const QString outbox = QDir(storage.path()).absoluteFilePath(QStringLiteral("outbox"));
        if (!full) {
            QFile blocker(outbox);
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
            blocker.close();
        }
        pelmora::AppPaths::setStorageDir(storage.path());
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");

        std::optional<MailOutcome> outcome;
        {
            pelmora::test::FullDisk disk(full ? 200 : RLIM_INFINITY);
            ASSERT_TRUE(disk.active());
            DesktopNotificationBackend().sendMail(subject, html, [&](MailOutcome o) { outcome = o; });
        }
        EXPECT_FALSE(outcome.has_value()) << "reported from the event loop, not within the call";
        QTRY_VERIFY(outcome.has_value());

        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        pelmora::AppPaths::setStorageDir({});
        EXPECT_EQ(*outcome, MailOutcome::NotWritten)
            << "the caller offers the other ways out, with the cause";
        EXPECT_TRUE(catcher.urls.isEmpty());
        if (full) {
            EXPECT_TRUE(QDir(outbox).isEmpty())
                << QDir(outbox).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(u' ').toStdString();
        }
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty() ||
                    !std::any_of(QApplication::topLevelWidgets().begin(),
                                 QApplication::topLevelWidgets().end(),
                                 [](QWidget* w) { return qobject_cast<QMessageBox*>(w) && w->isVisible(); }));
    }
}

TEST(DesktopNotificationBackend, AlertOpensAWindowModalBoxWithoutBlocking) {
    QWidget window;
    window.resize(400, 600);
    window.show();
    window.activateWindow();

    DesktopNotificationBackend().alert(QStringLiteral("Aviso"),
                                       QStringLiteral("Primeira linha.\nSegunda linha."));
    // Reaching this line at all shows that the call did not wait for the user.
    QMessageBox* box = nullptr;
    // Looks for the box by name below the window and, failing that, as the active modal widget.
    // Each try runs the event loop and assigns box anew.
    QTRY_VERIFY((box = window.findChild<QMessageBox*>(QStringLiteral("nativeAlert"))) != nullptr ||
                (box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) != nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Aviso"));
    EXPECT_EQ(box->text(), QStringLiteral("Primeira linha.\nSegunda linha."));
    // Window modality blocks the box's parent window, not all windows of the program.
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    // A QPointer becomes null when its object is deleted, so the last check waits for the box to
    // be gone for good, not just hidden.
    QPointer<QMessageBox> guard(box);
    QTest::mouseClick(static_cast<QWidget*>(box->button(QMessageBox::Ok)), Qt::LeftButton);
    QTRY_VERIFY(guard.isNull());
}

TEST(DesktopNotificationBackend, AlertsRaisedBeforeTheStageIsShownWaitForItAndOpenModalToIt) {
    platform::Stage stage;
    stage.resize(480, 800);
    DesktopNotificationBackend backend;
    backend.alert(QStringLiteral("Aviso"), QStringLiteral("Primeiro."));
    backend.alert(QStringLiteral("Aviso"), QStringLiteral("Segundo."));
    // Searches anew at each call: a dismissed box is deleted, so a list kept from earlier would
    // hold dead pointers.
    const auto boxes = [&] { return stage.findChildren<QMessageBox*>(QStringLiteral("nativeAlert")); };
    // Both boxes exist already as children of the stage and are merely not shown yet.
    ASSERT_EQ(boxes().size(), 2);
    for (QMessageBox* box : boxes())
        EXPECT_FALSE(box->isVisible()) << "nothing opens before the stage is on screen";

    stage.show();
    // Nothing is waited for after show(), so the boxes have to open while it runs.
    ASSERT_EQ(boxes().size(), 2);
    QStringList texts;
    for (QMessageBox* box : boxes()) {
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->windowModality(), Qt::WindowModal);
        texts << box->text();
    }
    // The stage lists its children in the order they were made, so this also checks that the
    // alerts keep the order they were raised in.
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Primeiro."), QStringLiteral("Segundo.")}));
    for (QMessageBox* box : boxes())
        QTest::mouseClick(static_cast<QWidget*>(box->button(QMessageBox::Ok)), Qt::LeftButton);
    // Deletion comes with the event loop after the clicks, hence the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return boxes().isEmpty(); }));
}

TEST(DesktopNotificationBackend, ASecondAlertOutlivesTheDismissalOfTheFirst) {
    QWidget window;
    window.resize(400, 600);
    window.show();
    window.activateWindow();
    // Activation arrives as an event, so it is waited for before the first alert.
    QTRY_VERIFY(QApplication::activeWindow() == &window);

    DesktopNotificationBackend backend;
    backend.alert(QStringLiteral("Atenção"), QStringLiteral("Primeiro aviso."));
    QMessageBox* first = nullptr;
    QTRY_VERIFY((first = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) != nullptr);
    // The first box has become the active window when the second alert comes.
    first->activateWindow();
    QTRY_VERIFY(QApplication::activeWindow() == first);
    // Were the active window taken as parent, this box would become a child of the first one and
    // be deleted along with it.
    backend.alert(QStringLiteral("Aviso"), QStringLiteral("Segundo aviso."));

    QPointer<QMessageBox> firstGuard(first);
    QTest::mouseClick(static_cast<QWidget*>(first->button(QMessageBox::Ok)), Qt::LeftButton);
    QTRY_VERIFY(firstGuard.isNull());
    QMessageBox* second = nullptr;
    // Searches below the window only after the first box is gone; what is found here does not hang
    // on the first.
    for (QMessageBox* box : window.findChildren<QMessageBox*>()) {
        if (box->windowTitle() == QStringLiteral("Aviso"))
            second = box;
    }
    ASSERT_NE(second, nullptr) << "the second alert went with the first";
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->text(), QStringLiteral("Segundo aviso."));
    QPointer<QMessageBox> secondGuard(second);
    QTest::mouseClick(static_cast<QWidget*>(second->button(QMessageBox::Ok)), Qt::LeftButton);
    QTRY_VERIFY(secondGuard.isNull());
}

#include "MailDraftTest.moc"

// On a phone-sized window a long message with a long address wraps inside the window; while the
// box is up, activating the window behind gives the focus back to the box, so keys reach it.
TEST(DesktopNotificationBackend, AnAlertStaysWithinItsWindowAndKeepsTheKeys) {
    QWidget window;
    window.resize(320, 600);
    window.show();
    window.activateWindow();
    QTRY_VERIFY(QApplication::activeWindow() == &window);

    // The address has no blanks, so ordinary wrapping at words cannot break it and would push the
    // box wider than the 320 pixels of the window.
    const QString message = QStringLiteral(
        "Não foi possível abrir o navegador.\n"
        "https://www.vezozi-nutricao.com.br/produtos/linha-hospitalar/formulas-enterais/detalhes");
    DesktopNotificationBackend().alert(QStringLiteral("Aviso"), message);
    QMessageBox* box = nullptr;
    QTRY_VERIFY((box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) != nullptr);
    QTRY_VERIFY(box->isVisible());
    EXPECT_LE(box->width(), window.width()) << "never wider than the window";
    // The box is a window of its own with a position on the screen, so the parent's area is turned
    // into screen coordinates too.
    const QRect onWindow(window.mapToGlobal(QPoint(0, 0)), window.size());
    EXPECT_GE(box->x(), onWindow.left());
    // QRect::right() is the last column inside, not the edge: a window at 100 that is 320 wide has
    // right() at 419, and the box may reach 420.
    EXPECT_LE(box->x() + box->width(), onWindow.right() + 1);
    QString shown = box->text();
    // U+200B is a space of no width that allows a line break without showing. It is taken out, so
    // that the rest can be compared with the message given.
    shown.remove(QChar(0x200B));
    EXPECT_EQ(shown, message) << "every character is still there";

    QTRY_VERIFY(QApplication::activeWindow() == box);
    // What a window manager does on a click on the window behind.
    window.windowHandle()->requestActivate();
    QTRY_VERIFY(QApplication::activeWindow() == box);
    QPointer<QMessageBox> guard(box);
    // A message box with a single button takes Escape as that button, so the box closing proves
    // that the key arrived. Without a focus widget the key goes to the box itself.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, Qt::Key_Escape);
    QTRY_VERIFY(guard.isNull());
}

// A sentence a little wider than a phone's window wraps inside it with all of its text in view, also
// after the window's style sheet reaches the box and after a layout request, on which the box sizes
// itself again.
TEST(DesktopNotificationBackend, AOneLineAlertWiderThanAPhoneWindowWrapsWithinIt) {
    QWidget window;
    window.resize(300, 600);
    window.show();
    window.activateWindow();
    QTRY_VERIFY(QApplication::activeWindow() == &window);

    const QString message = QStringLiteral("Selecione uma opção para calcular a NET pela fórmula.");
    DesktopNotificationBackend().alert(QStringLiteral("Atenção"), message);
    QMessageBox* box = nullptr;
    QTRY_VERIFY((box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) != nullptr);
    QTRY_VERIFY(box->isVisible());
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    QTRY_VERIFY(label->isVisible());
    for (const char* when : {"when it opens", "after the style sheet", "after a layout request"}) {
        if (QString::fromLatin1(when) == QStringLiteral("after the style sheet"))
            window.setStyleSheet(QStringLiteral("QLabel { color: #102030; }"));
        // What a window manager's configure and activation events bring, on which the box sizes
        // itself from the screen's width again.
        if (QString::fromLatin1(when) == QStringLiteral("after a layout request"))
            QCoreApplication::postEvent(box, new QEvent(QEvent::LayoutRequest));
        // Its whole text shows: within the box, on as many lines as it needs at its width.
        const auto whole = [&] {
            const QRect text = QRect(label->mapTo(box, QPoint(0, 0)), label->size());
            return box->width() <= window.width() && box->rect().contains(text) &&
                   (label->wordWrap() || label->sizeHint().width() <= label->width()) &&
                   label->height() >= label->heightForWidth(label->width());
        };
        QApplication::processEvents();
        SCOPED_TRACE(when);
        QTRY_VERIFY(whole());
    }
    QPointer<QMessageBox> guard(box);
    QTest::keyClick(box, Qt::Key_Escape);
    QTRY_VERIFY(guard.isNull());
}

// A window manager that places the box after it was fitted, in a corner away from the window, does
// not leave it there: the box comes back wholly over its window, and stays where a user then drags
// it within the window.
TEST(DesktopNotificationBackend, AnAlertPlacedAwayFromItsWindowComesBackOverIt) {
    QWidget window;
    window.setGeometry(500, 300, 320, 600);
    window.show();
    window.activateWindow();
    QTRY_VERIFY(QApplication::activeWindow() == &window);

    DesktopNotificationBackend().alert(QStringLiteral("Aviso"), QStringLiteral("Primeiro."));
    QMessageBox* box = nullptr;
    QTRY_VERIFY((box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) != nullptr);
    QTRY_VERIFY(box->isVisible());
    const auto over = [&] { return window.frameGeometry().contains(box->frameGeometry()); };
    QTRY_VERIFY(over());

    // A burst of notices of places away from the window, as a busy window manager sends them,
    // is one try: the box still comes back from the single places below.
    for (int i = 0; i < 5; ++i)
        box->move(i * 10, 0);
    QTRY_VERIFY(over());
    // In the screen's corner, and with its middle over the window but a side sticking out of it.
    const QPoint overhanging(window.frameGeometry().right() - box->frameGeometry().width() / 2 - 10,
                             box->y());
    for (const QPoint away : {QPoint(0, 0), overhanging}) {
        box->move(away);
        QTRY_VERIFY2(over(), qPrintable(QStringLiteral("left at %1,%2").arg(box->x()).arg(box->y())));
    }
    const QPoint dragged = box->pos() + QPoint(20, 40);
    box->move(dragged);
    QApplication::processEvents();
    EXPECT_EQ(box->pos(), dragged) << "a place over the window is kept";
    QPointer<QMessageBox> guard(box);
    QTest::keyClick(box, Qt::Key_Escape);
    QTRY_VERIFY(guard.isNull());
}
