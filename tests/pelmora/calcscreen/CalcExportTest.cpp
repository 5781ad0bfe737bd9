// The calculator's results saved as a PDF, printed and copied from their buttons, and mailed one
// hand-off at a time: each holds what the mail of the same moment holds, and the working state
// stays as it was.
#include "CalcScreenFixture.h"
#include "support/ExportScope.h"
#include "support/ResultCopyChecks.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QPrintDialog>
#include <algorithm>

using namespace pelmora;
using pelmora::test::CalcScreenFixture;
using pelmora::test::Device;
using pelmora::test::ExportScope;

using pelmora::test::deviceName;

namespace {

// Runs each test once per device, on a calculator brought to its last state by completeResult.
class CalcExport : public ::testing::TestWithParam<Device> {
protected:
    CalcExport() : f(GetParam()) {}

    // Patient, pocket formula, product, results and an intermittent infusion computed.
    void completeResult() {
        f.openCalculator();
        f.patient();
        f.pocketIdeal25();
        f.productFromAll();
        f.click(f.skin()->btnResults());
        f.click(f.skin()->btnInfusion());
        // The panel is fetched after the infusion button is clicked, because it is created on
        // first entry.
        ResultStep2* panel = f.skin()->resultStep2();
        f.click(panel->tabBarInfusion()->tabButton(1));
        f.pick(panel->time(), QStringLiteral("24 horas"));
        // The count goes before the time of each infusion, since the count decides which times are
        // offered: 5 infusions allow 1 to 4 hours, so "2 horas" is there to pick.
        f.pick(panel->btnInfusionCount(), QStringLiteral("5"));
        f.pick(panel->btnInfusionTime2(), QStringLiteral("2 horas"));
        // 1075 mL over 5 x 2 = 10 hours is 107.5, shown as 108 mL/hora.
        f.click(panel->btnCalcIntermittent());
        // Clears what the way here recorded, so that the tests can count alerts and mails from
        // zero.
        f.notes.clear();
    }

    // Declared before exports, which is built from its services: members are constructed in this
    // order and destroyed in reverse.
    CalcScreenFixture f;
    ExportScope exports{f.services};
};

} // namespace

// The mail serves as the reference: its body is taken first, the PDF and the printout are compared
// with it, and a second mail at the end shows that neither changed the state.
TEST_P(CalcExport, PdfAndPrintoutHoldTheMailsValuesAndChangeNothing) {
    completeResult();
    QPushButton* pdf = f.skin()->btnPdf();
    QPushButton* print = f.skin()->btnPrint();
    ASSERT_TRUE(pdf->isVisible());
    ASSERT_TRUE(print->isVisible());
    EXPECT_EQ(pdf->text(), QStringLiteral("Salvar PDF"));
    EXPECT_EQ(pdf->accessibleName(), QStringLiteral("Salvar o resultado em PDF"));
    EXPECT_EQ(print->text(), QStringLiteral("Imprimir"));
    EXPECT_EQ(print->accessibleName(), QStringLiteral("Imprimir o resultado"));
    // Tab goes from the mail to saving, printing and copying.
    EXPECT_EQ(f.skin()->btnEmail()->nextInFocusChain(), pdf);
    EXPECT_EQ(pdf->nextInFocusChain(), print);
    EXPECT_EQ(print->nextInFocusChain(), f.skin()->btnCopy());
    EXPECT_TRUE(pdf->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(print->focusPolicy() & Qt::TabFocus);

    f.click(f.skin()->btnEmail());
    const QString mailBody = f.notes.mails().back().second;
    const QStringList mail = f.mailLines();
    f.notes.clear();
    f.click(pdf);

    // The file name carries the date and the time to the minute, in an order that sorts by date,
    // while the document itself prints them as 05/03/2026 10:30.
    ASSERT_EQ(exports.saved(), QStringList{QStringLiteral("Pelmora-Calculadora-2026-03-05-1030.pdf")});
    ASSERT_EQ(f.notes.alerts().size(), 1u);
    EXPECT_EQ(f.notes.alerts()[0].first, QStringLiteral("Aviso"));
    EXPECT_TRUE(f.notes.alerts()[0].second.startsWith(QStringLiteral("PDF salvo em ") + exports.documents()));
    EXPECT_EQ(exports.viewed.size(), 1);
    // One folder per device: the devices' tests run side by side.
    exports.keepCopy(exports.saved()[0],
                     QStringLiteral(PELMORA_BUILD_DIR "/exports/") + QString::fromUtf8(GetParam().name));
    const QString text = exports.savedText(exports.saved()[0]);
    EXPECT_TRUE(text.contains(QStringLiteral("Pelmora – Calculadora TNE")));
    EXPECT_TRUE(text.contains(QStringLiteral("Gerado em 05/03/2026 10:30")));
    // Only the start of each line is given here; the value is taken from the mail, so the two
    // outputs are compared with each other and not with a second set of figures.
    for (const char* field : {"Identificação do paciente:", "IMC:", "Peso Ideal :", "– NET Calculado:",
                              "Produto:", "*Volume a ser ofertado:", "Qual o número de infusões por dia?",
                              "Infusão em Bomba:", "Gotejamento Gravitacional:"}) {
        const auto line = std::find_if(mail.begin(), mail.end(), [&](const QString& l) {
            return l.startsWith(QString::fromUtf8(field));
        });
        // Asserted before the iterator is read, as a missing line leaves it at the end of the
        // list.
        ASSERT_NE(line, mail.end()) << "the mail has no line " << field;
        EXPECT_TRUE(text.contains(*line)) << line->toStdString() << "\n" << text.toStdString();
    }

    // Printing: the dialog opens over the screen without waiting; accepted, the same document.
    f.click(print);
    // The dialog is found by its object name while it is still open, which works because the click
    // returns before the dialog is answered.
    auto* dialog = f.shell->stage->findChild<QPrintDialog*>(QStringLiteral("printDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    const QString printed = exports.printThrough(dialog);
    EXPECT_TRUE(printed.contains(QStringLiteral("Identificação do paciente: Leito 12")));
    EXPECT_TRUE(printed.contains(QStringLiteral("Infusão em Bomba: 108 mL/hora")));

    // Neither touched the working state: the same state, the same mail, and a second PDF beside the first.
    EXPECT_EQ(f.screen->currentState(), QStringLiteral("resultState2"));
    EXPECT_EQ(f.labelText("InfusionBomb"), QStringLiteral("Infusão em Bomba:\n108 mL/hora"));
    f.click(f.skin()->btnEmail());
    EXPECT_EQ(f.notes.mails().back().second, mailBody);
    // The second save falls in the same minute and would get the same name, so it is numbered
    // "(2)" and the first file stays.
    f.click(pdf);
    EXPECT_EQ(exports.saved(), (QStringList{QStringLiteral("Pelmora-Calculadora-2026-03-05-1030 (2).pdf"),
                                            QStringLiteral("Pelmora-Calculadora-2026-03-05-1030.pdf")}));
    f.screenshot(QStringLiteral("8-resultState2-saved"));
}

// Copying is compared with a mail taken just before it, and the record is cleared in between so
// that anything the copy button triggers would show up.
TEST_P(CalcExport, CopyPutsTheMailsLinesOnTheClipboardAndSaysSo) {
    completeResult();
    f.click(f.skin()->btnEmail());
    const QString mailBody = f.notes.mails().back().second;
    f.notes.clear();

    // The tap is handed over as a callable, so the helper decides when it happens among its
    // checks.
    pelmora::test::checkCopyButton(f.skin()->btnCopy(), f.skin()->copiedNotice(), mailBody,
                                   [this] { f.click(f.skin()->btnCopy()); });
    f.screenshot(QStringLiteral("9-resultState2-copied"));

    // The confirmation goes after a while; nothing else happened and nothing changed.
    f.shell->scope.loop.advance(CopiedNotice::shownMs);
    EXPECT_FALSE(f.skin()->copiedNotice()->isVisible());
    EXPECT_TRUE(f.notes.calls().empty());
    EXPECT_TRUE(exports.saved().isEmpty());
    EXPECT_EQ(f.screen->currentState(), QStringLiteral("resultState2"));
    EXPECT_EQ(f.labelText("InfusionBomb"), QStringLiteral("Infusão em Bomba:\n108 mL/hora"));
    // Composing directly gives the body without a further hand-off.
    EXPECT_EQ(f.calc()->composeEmail().body, mailBody);
}

// First a hand-off is held open to try repeated taps, then the same button is used with no mail
// composer available.
TEST_P(CalcExport, OneHandOffPerTapAndWithoutAComposerTheOtherWaysOut) {
    completeResult();
    // A widget has the keyboard focus only in the active window, so hasFocus below would fail
    // without this.
    QApplication::setActiveWindow(f.shell->stage.get());
    QPushButton* mail = f.skin()->btnEmail();
    mail->setFocus();
    // Holding keeps the hand-off unfinished until endMail, which gives the test a moment in which
    // to tap again.
    f.notes.holdMails(true);
    f.click(mail);
    EXPECT_FALSE(mail->isEnabled()) << "not usable while the hand-off is under way";
    // One more tap as a mouse event and one through click(); a disabled button ignores both, so
    // the count stays at one.
    QTest::mouseClick(mail, Qt::LeftButton);
    mail->click();
    EXPECT_EQ(f.notes.mails().size(), 1u);
    ASSERT_TRUE(f.notes.endMail(true));
    EXPECT_TRUE(mail->isEnabled());
    // Qt takes the focus away from a widget that is disabled, so it has to be given back once the
    // button is usable again.
    EXPECT_TRUE(mail->hasFocus()) << "the keyboard is back where it was";
    EXPECT_TRUE(f.notes.choiceAlerts().empty());

    // No composer: the alert with its three ways; copying from it confirms on the screen too.
    f.notes.holdMails(false);
    // The hold is lifted first, so this attempt ends within the tap and the alert can be checked
    // straight after it.
    f.notes.setNoComposer(true);
    // Emptied so that the text read below can come only from the choice made in the alert.
    QGuiApplication::clipboard()->clear();
    f.click(mail);
    EXPECT_TRUE(mail->isEnabled());
    ASSERT_EQ(f.notes.choiceAlerts().size(), 1u);
    EXPECT_EQ(f.notes.choiceAlerts()[0].first, QStringLiteral("Aviso"));
    EXPECT_EQ(f.notes.choiceAlerts()[0].choices,
              (QStringList{QStringLiteral("Copiar resultado"), QStringLiteral("Salvar mensagem"),
                           QStringLiteral("Fechar")}));
    ASSERT_TRUE(f.notes.choose(QStringLiteral("Copiar resultado")));
    // Both sides are split into lines before they are compared, so the check is on the lines and
    // not on the raw text.
    EXPECT_EQ(pelmora::test::readLines(QGuiApplication::clipboard()->text()),
              pelmora::test::mailBodyLines(f.notes.mails().back().second));
    EXPECT_TRUE(f.skin()->copiedNotice()->isVisible());
    EXPECT_EQ(f.screen->currentState(), QStringLiteral("resultState2"));
}

// The turned tablet is included because the buttons and the notice must also work in that layout.
INSTANTIATE_TEST_SUITE_P(Devices, CalcExport,
                         ::testing::Values(pelmora::test::kPhone, pelmora::test::kTablet,
                                           pelmora::test::kTurnedTablet),
                         deviceName);
