// Both questionnaires' evaluations saved as a PDF, printed and copied from their buttons, on a
// phone and a tablet (also turned): each holds what the mail of the same moment holds, and the
// evaluation stays as it was.
#include "QuizScreenFixture.h"
#include "pelmora/views/EAT.h"
#include "pelmora/views/KVS.h"
#include "pelmora/views/MainButton.h"
#include "pelmora/views/eat/EATScreen.h"
#include "pelmora/views/eat/EATSkin.h"
#include "pelmora/views/kvs/KVSScreen.h"
#include "pelmora/views/kvs/KVSSkin.h"
#include "platform/PanelStates.h"
#include "platform/TextInput.h"
#include "support/ExportScope.h"
#include "support/ResultCopyChecks.h"
#include "support/ShellFixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QTest>
#include <QTextDocumentFragment>
#include <algorithm>

using namespace pelmora;
using pelmora::test::Device;
using pelmora::test::ExportScope;
using pelmora::test::kDevices;
using pelmora::test::QuizScreenFixture;
using pelmora::test::ShellFixture;
using Section = pelmora::Section;

namespace {

// Both tests bring a questionnaire to its evaluation and leave the rest to exportAndCheck(), which
// takes the mail as the reference for the PDF, the printout and the copy.
class QuizExport : public QuizScreenFixture {
protected:
    // Runs the fade between panels to its end and then handles the events it leaves, so that the
    // buttons of the new panel are in place for the clicks.
    static void settle(ShellFixture& shell) {
        shell.frames(QuestionnaireSkin::fadeFrames + 2);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // Ends with the questions on show; the name typed here is the patient identification looked
    // for in the documents.
    static void start(ShellFixture& shell, QuestionnaireSkin* skin, const QString& name) {
        skin->idPatient()->setFocus();
        QTest::keyClicks(skin->idPatient(), name);
        QTest::mouseClick(skin->btnStart(), Qt::LeftButton);
        settle(shell);
    }
    // The last mail as a reader sees it, one simplified line per entry.
    QStringList mailLines() const {
        // Needs at least one recorded mail, so it has to be read before the notifications are
        // cleared.
        QString text = QTextDocumentFragment::fromHtml(notifications.mails().back().second).toPlainText();
        // Breaks inside a paragraph and non-breaking spaces become plain ones; otherwise lines
        // would run together and labels would not match.
        text.replace(QChar::LineSeparator, QLatin1Char('\n')).replace(QChar::Nbsp, QLatin1Char(' '));
        QStringList lines = text.split(QLatin1Char('\n'));
        for (QString& line : lines)
            line = line.simplified();
        return lines;
    }
    static QString lineStarting(const QStringList& lines, const QString& label) {
        // A label that is missing gives a text naming it, which no document contains, so the check
        // that uses it fails and says which label was absent.
        const auto it =
            std::find_if(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(label); });
        return it == lines.end() ? QStringLiteral("<no line %1>").arg(label) : *it;
    }

    // Mails, saves and prints the evaluation on screen; checks each document for the mail's lines
    // that start with the labels, and that nothing of the evaluation changed.
    void exportAndCheck(ShellFixture& shell, QuestionnaireSkin* skin, const QString& device,
                        const QString& fileName, const QString& header, const QStringList& labels) {
        // Expects the evaluation on show, no notifications recorded and no file saved yet, since
        // the counts below are exact.
        ASSERT_TRUE(skin->btnPdf()->isVisible());
        ASSERT_TRUE(skin->btnPrint()->isVisible());
        EXPECT_EQ(skin->btnPdf()->text(), QStringLiteral("Salvar PDF"));
        EXPECT_EQ(skin->btnPdf()->accessibleName(), QStringLiteral("Salvar o resultado em PDF"));
        EXPECT_EQ(skin->btnPrint()->text(), QStringLiteral("Imprimir"));
        EXPECT_EQ(skin->btnPrint()->accessibleName(), QStringLiteral("Imprimir o resultado"));
        // Each button has to follow the one before it directly, from the mail through saving,
        // printing and copying to the main menu; a focusable widget put between them breaks these
        // checks.
        EXPECT_EQ(skin->btnSend()->nextInFocusChain(), skin->btnPdf()) << "Tab goes from the mail to saving";
        EXPECT_EQ(skin->btnPdf()->nextInFocusChain(), skin->btnPrint());
        EXPECT_EQ(skin->btnPrint()->nextInFocusChain(), skin->btnCopy());
        EXPECT_EQ(skin->btnCopy()->nextInFocusChain(), skin->btnMainMenu());

        // The mail goes first because everything after it is compared with its body and lines.
        QTest::mouseClick(skin->btnSend(), Qt::LeftButton);
        ASSERT_EQ(notifications.mails().size(), 1u);
        const QString body = notifications.mails()[0].second;
        const QStringList mail = mailLines();
        // Both were copied above, so the recorder can be emptied to count the alert of the PDF
        // alone.
        notifications.clear();

        QTest::mouseClick(skin->btnPdf(), Qt::LeftButton);
        ASSERT_EQ(exports.saved(), QStringList{fileName});
        ASSERT_EQ(notifications.alerts().size(), 1u);
        EXPECT_EQ(notifications.alerts()[0].first, QStringLiteral("Aviso"));
        EXPECT_TRUE(notifications.alerts()[0].second.startsWith(QStringLiteral("PDF salvo em ")));
        // The test deletes its saved files, so a copy is kept in the build directory, in a folder
        // for each device because the file name is the same on all of them.
        exports.keepCopy(fileName, QStringLiteral(PELMORA_BUILD_DIR "/exports/") + device);
        const QString text = exports.savedText(fileName);
        EXPECT_TRUE(text.contains(QStringLiteral("Pelmora – ") + header)) << text.toStdString();
        // The same moment as in the file name, where it reads 2026-06-15-1030.
        EXPECT_TRUE(text.contains(QStringLiteral("Gerado em 15/06/2026 10:30")));
        for (const QString& label : labels) {
            // The complete line with its value is looked up, not just the label, so a wrong score
            // in the PDF fails too.
            const QString line = lineStarting(mail, label);
            EXPECT_TRUE(text.contains(line)) << line.toStdString() << "\n" << text.toStdString();
        }

        QTest::mouseClick(skin->btnPrint(), Qt::LeftButton);
        auto* dialog = shell.stage->findChild<QPrintDialog*>(QStringLiteral("printDialog"));
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isVisible());
        // The printout is made through the dialog that the button opened, and its text is checked
        // for the first label's line only.
        const QString printed = exports.printThrough(dialog);
        EXPECT_TRUE(printed.contains(lineStarting(mail, labels.first()))) << printed.toStdString();

        // Nothing changed: the same evaluation and mail, and a second file beside the first.
        EXPECT_EQ(skin->panelStates()->currentState(), Questionnaire::EVALUATION);
        // Sent a second time to compare the body with the first one, which shows that saving and
        // printing left the answers and scores alone.
        QTest::mouseClick(skin->btnSend(), Qt::LeftButton);
        EXPECT_EQ(notifications.mails().back().second, body);
        // Saved at the same moment, so the name is already taken and the second file gets " (2)"
        // before its suffix.
        QTest::mouseClick(skin->btnPdf(), Qt::LeftButton);
        EXPECT_EQ(exports.saved().size(), 2);
        EXPECT_TRUE(
            exports.saved().contains(QFileInfo(fileName).completeBaseName() + QStringLiteral(" (2).pdf")));

        // Copied: the mail's lines and the mail itself on the clipboard, and nothing else happens.
        notifications.clear();
        pelmora::test::checkCopyButton(skin->btnCopy(), skin->copiedNotice(), body,
                                       [skin] { QTest::mouseClick(skin->btnCopy(), Qt::LeftButton); });
        // Copying is confirmed by the notice beside the button, not by an alert.
        EXPECT_TRUE(notifications.calls().empty());
        EXPECT_EQ(exports.saved().size(), 2);
        EXPECT_EQ(skin->panelStates()->currentState(), Questionnaire::EVALUATION);
        // Moves the test's own loop on by the time the notice is shown, so its end is checked
        // without waiting.
        shell.scope.loop.advance(CopiedNotice::shownMs);
        EXPECT_FALSE(skin->copiedNotice()->isVisible());
    }

    // Belongs to the fixture and so is shared by all devices of a test, which is why each round
    // removes its files.
    ExportScope exports{services};
};

} // namespace

TEST_F(QuizExport, KvsEvaluationAsPdfPrintoutAndCopy) {
    for (const Device& d : kDevices) {
        SCOPED_TRACE(d.name);
        ShellFixture shell(services, d.pixels, d.dpi);
        auto* screen = open<KVSScreen>(shell, Section::KVS);
        ASSERT_NE(screen, nullptr);
        KVSSkin* skin = screen->skin();
        start(shell, skin, QStringLiteral("Leito 7"));
        // The answers are set on the questionnaire directly. 9 in the screening opens the
        // assessment, and 8 from item 6 on makes a total of 17, low enough for the attention line
        // that is looked for below.
        answerToSum(screen->kvs()->collection(), 9);
        QTest::mouseClick(skin->btnCalculate(), Qt::LeftButton);
        notifications.clear(); // the screening score's alert
        answerToSum(screen->kvs()->collection(), 8, 6);
        QTest::mouseClick(skin->btnCalculate(), Qt::LeftButton);
        settle(shell);
        ASSERT_EQ(screen->currentState(), Questionnaire::EVALUATION);
        notifications.clear();

        // Its question and chosen answer are among the expected lines, so the documents must hold
        // the answers as well as the scores.
        const QuizItem& first = screen->kvs()->collection()[0];
        exportAndCheck(shell, skin, QString::fromUtf8(d.name),
                       QStringLiteral("Pelmora-KVS-2026-06-15-1030.pdf"), QStringLiteral("KVS - Dorvel®"),
                       {QStringLiteral("Identificação do Paciente:"),
                        QStringLiteral("Avaliação (máximo de 16 pontos):"),
                        QStringLiteral("Escore de controle:"),
                        QStringLiteral("Avaliação total (máximo 30 pontos):"), QStringLiteral("Atenção:"),
                        first.question.simplified(), first.selectedOption()->label().simplified()});
        // With the files gone, the next device again gets the plain name for its first save and "
        // (2)" for its second.
        for (const QString& f : exports.saved())
            QFile::remove(QDir(exports.documents()).absoluteFilePath(f));
    }
}

TEST_F(QuizExport, EatEvaluationAsPdfPrintoutAndCopy) {
    for (const Device& d : kDevices) {
        SCOPED_TRACE(d.name);
        ShellFixture shell(services, d.pixels, d.dpi);
        auto* screen = open<EATScreen>(shell, Section::EAT);
        ASSERT_NE(screen, nullptr);
        EATSkin* skin = screen->skin();
        start(shell, skin, QStringLiteral("Leito 9"));
        // A 3 here and nine zeros make 3 points, the lowest score with an attention notice, so the
        // attention line can be expected.
        answer(screen->eat()->collection()[0], QStringLiteral("3"));
        for (qsizetype i = 1; i < 10; ++i)
            answer(screen->eat()->collection()[i], QStringLiteral("0"));
        QTest::mouseClick(skin->btnCalculate(), Qt::LeftButton);
        settle(shell);
        ASSERT_EQ(screen->currentState(), Questionnaire::EVALUATION);
        notifications.clear();

        // The last item, at index 9, shows that the list reaches the documents in full, with its
        // number counted from 1 as "10) ".
        const QuizItem& tenth = screen->eat()->collection()[9];
        exportAndCheck(
            shell, skin, QString::fromUtf8(d.name), QStringLiteral("Pelmora-EAT-10-2026-06-15-1030.pdf"),
            QStringLiteral("Instrumento de Avaliação de Alimentação (EAT-10)"),
            {QStringLiteral("Identificação do Paciente:"), QStringLiteral("Avaliação (máximo de 40 pontos):"),
             QStringLiteral("Atenção:"), QStringLiteral("10) ") + tenth.question.simplified(),
             tenth.selectedOption()->label().simplified()});
        // Clears the way for the next device, whose list of saved files has to start empty.
        for (const QString& f : exports.saved())
            QFile::remove(QDir(exports.documents()).absoluteFilePath(f));
    }
}
