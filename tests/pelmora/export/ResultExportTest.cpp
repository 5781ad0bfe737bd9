/*
 * Saves and prints questionnaire results as PDF and reads the output back as text to check it. The
 * fixture pins the clock, so file names and the printed time are known in advance, and gives each
 * test a temporary documents folder. A save is followed along its whole path: the file on disk,
 * the alert recorded for the user, and the URL handed to the desktop's viewer, which is caught
 * instead of opened. Failing saves must give the alert and leave nothing behind. Printing goes
 * through a file printer or the print dialog, so the tests need no real printer.
 */
#include "pelmora/views/components/ResultExport.h"

#include "pelmora/AppServices.h"
#include "pelmora/control/ResultDocument.h"
#include "support/FullDisk.h"
#include "support/PdfText.h"
#include "support/RecordingNotification.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

using pelmora::MailContent;
using pelmora::ResultExport;
using Section = pelmora::Section;

namespace {

// Stands in for the desktop's PDF viewer.
class ViewerCatcher : public QObject {
    Q_OBJECT
public:
    // QDesktopServices calls the handler by its slot name, so open() has to remain a slot of a
    // Q_OBJECT class. The handler is registered for the whole process, and the destructor must
    // take it out before this object is gone.
    ViewerCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~ViewerCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> urls;
public Q_SLOTS:
    void open(const QUrl& url) { urls << url; }
};

const QString body =
    QStringLiteral("<body><font size=\"6\" color=\"#1aa0cb\"><b>Corvanta Vezozi</b></font><br><br>"
                   "<font size=\"-1\"><b>Identificação do Paciente:</b> Maria José</font><br>"
                   "<font size=\"-1\"><b>Avaliação total (máximo 30 pontos):</b> 25.50</font><br>"
                   "<font size=\"-1\"><b>Atenção:</b> Estado nutricional normal</font></body>");

// A fixed clock, a documents folder of its own, recorded alerts and a caught viewer.
class ResultExportTest : public ::testing::Test {
protected:
    // The documents folder is named but not created, so a successful save has to make it, parents
    // included. The 12 seconds in the clock let the tests see that names and footer stop at the
    // minute.
    ResultExportTest() {
        services.setFixedTime(QDateTime(QDate(2026, 12, 24), QTime(15, 30, 12)));
        documents = QDir(root.path()).absoluteFilePath(QStringLiteral("Documentos/Pelmora"));
        services.setDocumentsDir(documents);
    }
    // Sorted by name, where a space comes before a dot: "x (2).pdf" is listed ahead of "x.pdf".
    QStringList pdfs() const {
        return QDir(documents).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    }

    pelmora::AppServices services;
    QTemporaryDir root;
    QString documents;
    pelmora::test::RecordingNotification notification;
    ViewerCatcher viewer;
};

} // namespace

TEST(ResultExportNames, FileNamesCarryTheSectionAndTheMinuteOnly) {
    // 59 seconds past must still give 1530: the seconds are cut off, not rounded up to 1531.
    const QDateTime when(QDate(2026, 12, 24), QTime(15, 30, 59));
    EXPECT_EQ(ResultExport::fileName(Section::Calc, when).toStdString(),
              "Pelmora-Calculadora-2026-12-24-1530.pdf");
    EXPECT_EQ(ResultExport::fileName(Section::KVS, when).toStdString(), "Pelmora-KVS-2026-12-24-1530.pdf");
    EXPECT_EQ(ResultExport::fileName(Section::EAT, when).toStdString(), "Pelmora-EAT-10-2026-12-24-1530.pdf");
    // Single digits are padded: 5 January 2027 at 9:04 becomes 2027-01-05-0904, which keeps names
    // in date order when sorted.
    EXPECT_EQ(ResultExport::fileName(Section::KVS, QDateTime(QDate(2027, 1, 5), QTime(9, 4))).toStdString(),
              "Pelmora-KVS-2027-01-05-0904.pdf");
}

TEST_F(ResultExportTest, SavedPdfHoldsHeaderBodyAndFooterAndIsShownAndAnnounced) {
    const QString path = ResultExport::savePdf(services, Section::KVS, {QStringLiteral("Assunto"), body});

    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(QFileInfo(path).absoluteFilePath(),
              QDir(documents).absoluteFilePath(QStringLiteral("Pelmora-KVS-2026-12-24-1530.pdf")));
    // Qt reports the current user's rights in the User flags besides the owner's, so those are
    // masked out. What remains must be exactly owner read and write, with nothing for group or
    // others.
    EXPECT_EQ(QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        << "it holds patient data";
    // Reading the text back from the finished file shows that the accents, the dash and the ®
    // survive, which the return value of savePdf can't tell.
    const QString text = pelmora::test::pdfText(path);
    for (const char* expected :
         {"Pelmora – KVS - Dorvel®", "Corvanta Vezozi", "Identificação do Paciente:", "Maria José", "25.50",
          "Estado nutricional normal", "Gerado em 24/12/2026 15:30", "Página 1 de 1"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();

    // Asserted rather than expected, because the next lines index the first alert.
    ASSERT_EQ(notification.alerts().size(), 1u);
    EXPECT_EQ(notification.alerts()[0].first.toStdString(), "Aviso");
    EXPECT_EQ(notification.alerts()[0].second.toStdString(),
              (QStringLiteral("PDF salvo em ") + path).toStdString());
    ASSERT_EQ(viewer.urls.size(), 1);
    // The viewer gets a local file URL, compared here as an absolute path with the file just
    // saved.
    EXPECT_EQ(viewer.urls[0].toLocalFile(), QFileInfo(path).absoluteFilePath());
}

TEST_F(ResultExportTest, ASecondSaveInTheSameMinuteGetsItsOwnFile) {
    const QString first = ResultExport::savePdf(services, Section::EAT, {QString(), body});
    QFile firstFile(first);
    ASSERT_TRUE(firstFile.open(QIODevice::ReadOnly));
    // Kept in memory to compare after the later saves; a changed first file would otherwise go
    // unnoticed, since its name stays the same.
    const QByteArray firstBytes = firstFile.readAll();
    firstFile.close();

    // The extra paragraph tells this PDF from the first, so finding "segunda" in it shows that the
    // new content went to the new name.
    const QString second =
        ResultExport::savePdf(services, Section::EAT, {QString(), body + QStringLiteral("<p>segunda</p>")});
    // The same content as the first save still gets a number of its own: names are told apart by
    // what is in the folder, not by content.
    const QString third = ResultExport::savePdf(services, Section::EAT, {QString(), body});

    EXPECT_EQ(pdfs(), (QStringList{QStringLiteral("Pelmora-EAT-10-2026-12-24-1530 (2).pdf"),
                                   QStringLiteral("Pelmora-EAT-10-2026-12-24-1530 (3).pdf"),
                                   QStringLiteral("Pelmora-EAT-10-2026-12-24-1530.pdf")}));
    EXPECT_EQ(QFileInfo(second).fileName(), QStringLiteral("Pelmora-EAT-10-2026-12-24-1530 (2).pdf"));
    ASSERT_TRUE(firstFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(firstFile.readAll(), firstBytes) << "the first file is never written over";
    EXPECT_TRUE(pelmora::test::pdfText(second).contains(QStringLiteral("segunda")));
    EXPECT_FALSE(third.isEmpty());
}

TEST_F(ResultExportTest, AnUnwritableDocumentsFolderGivesTheAlertAndNoFile) {
    // A file where the documents folder should be: no folder can be made there, not even by root.
    const QString blocked = QDir(root.path()).absoluteFilePath(QStringLiteral("arquivo"));
    QFile blocker(blocked);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Two ways to fail: the documents path is itself a file, or its parent is a file so the folder
    // can't be created. Each round clears the recorded alerts, while the caught URLs add up, so
    // the viewer check covers both rounds.
    for (const QString& dir : {blocked, blocked + QStringLiteral("/Documentos")}) {
        notification.clear();
        services.setDocumentsDir(dir);

        EXPECT_TRUE(ResultExport::savePdf(services, Section::Calc, {QString(), body}).isEmpty());

        ASSERT_EQ(notification.alerts().size(), 1u);
        EXPECT_EQ(notification.alerts()[0].first.toStdString(), "Aviso");
        EXPECT_EQ(notification.alerts()[0].second.toStdString(),
                  (QStringLiteral("Não foi possível salvar o PDF em ") + dir + u'.').toStdString());
        EXPECT_TRUE(viewer.urls.isEmpty());
    }
    // The obstacle must survive as it was, and the listing of root shows that no folder or
    // leftover was made beside it.
    EXPECT_TRUE(QFileInfo(blocked).isFile());
    EXPECT_EQ(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("arquivo")});
}

// A documents folder that fills up halfway through the file: the alert, and no part of a PDF left
// that a viewer would show as damaged; once there is room again the same save goes through.
TEST_F(ResultExportTest, AFullDocumentsFolderGivesTheAlertAndLeavesNoHalfFile) {
    // Made before the space runs out, so that the failure falls on writing the PDF and not on
    // creating its folder.
    ASSERT_TRUE(QDir().mkpath(documents));
    {
        pelmora::test::FullDisk full(2000);
        // Without this check the test could run on a disk that isn't limited and say nothing about
        // a full one.
        ASSERT_TRUE(full.active());
        EXPECT_TRUE(ResultExport::savePdf(services, Section::EAT, {QString(), body}).isEmpty());
    }
    ASSERT_EQ(notification.alerts().size(), 1u);
    EXPECT_EQ(notification.alerts()[0].first, QStringLiteral("Aviso"));
    EXPECT_EQ(notification.alerts()[0].second,
              QStringLiteral("Não foi possível salvar o PDF em ") + documents + u'.');
    // Looks at the whole folder rather than pdfs(), so a leftover under another ending counts as
    // well.
    EXPECT_TRUE(QDir(documents).isEmpty())
        << QDir(documents).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(u' ').toStdString();
    EXPECT_TRUE(viewer.urls.isEmpty());

    // Runs after the inner block has ended the limit, with the same clock and section as the
    // failed attempt.
    const QString saved = ResultExport::savePdf(services, Section::EAT, {QString(), body});
    ASSERT_FALSE(saved.isEmpty());
    EXPECT_TRUE(pelmora::test::pdfText(saved).contains(QStringLiteral("Maria José")));
}

TEST_F(ResultExportTest, ALongResultRunsOverPagesEachWithItsFrameAndNothingLost) {
    QString longBody = QStringLiteral("<body>");
    // One arg() call replaces all three %1, so question and answer carry the same number and can
    // be counted separately later.
    for (int i = 1; i <= 120; ++i)
        longBody += QStringLiteral("<p><b>%1) Pergunta número %1</b><br>Resposta %1</p>").arg(i);
    longBody += QStringLiteral("</body>");

    const QString text =
        pelmora::test::pdfText(ResultExport::savePdf(services, Section::KVS, {QString(), longBody}));

    // A form feed separates the pages in the extracted text; skipping empty parts keeps a trailing
    // one from counting as a page.
    const QStringList pages = text.split(QChar(0x0C), Qt::SkipEmptyParts);
    // Three pages at least, so that a middle page is checked besides the first and the last.
    ASSERT_GE(pages.size(), 3);
    const int count = int(pages.size());
    for (int p = 0; p < count; ++p) {
        EXPECT_TRUE(pages[p].contains(QStringLiteral("Pelmora – KVS - Dorvel®"))) << "page " << p + 1;
        EXPECT_TRUE(pages[p].contains(QStringLiteral("Gerado em 24/12/2026 15:30"))) << "page " << p + 1;
        EXPECT_TRUE(pages[p].contains(pelmora::ResultDocument::pageText(p + 1, count))) << "page " << p + 1;
    }
    // The word boundaries keep numbers apart: without the closing one, "Pergunta número 1" would
    // also match 10 to 19 and 100 to 120, 32 matches instead of 1. A count of 0 would mean a line
    // lost at a page edge.
    for (int i = 1; i <= 120; ++i) {
        // Each line once: a paragraph split by a page edge would carry a hidden copy of a line.
        EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("\\bPergunta número %1\\b").arg(i))), 1) << i;
        EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("\\bResposta %1\\b").arg(i))), 1) << i;
    }
}

TEST_F(ResultExportTest, PrintingDrawsTheSameDocumentOntoThePrinter) {
    const QString out = QDir(root.path()).absoluteFilePath(QStringLiteral("impresso.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    // With PDF as output format the printer writes to the named file, so the result can be read
    // back like a saved one.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(out);

    ASSERT_TRUE(ResultExport::printTo(services, printer, Section::Calc, {QString(), body}));

    const QString text = pelmora::test::pdfText(out);
    for (const char* expected :
         {"Pelmora – Calculadora TNE", "Maria José", "Gerado em 24/12/2026 15:30", "Página 1 de 1"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    // A save announces its file; a successful print must stay silent.
    EXPECT_TRUE(notification.alerts().empty());
    EXPECT_TRUE(pdfs().isEmpty()) << "printing saves nothing in the documents folder";
}

TEST_F(ResultExportTest, ThePrintDialogOpensWithoutWaitingAndPrintsOnlyWhenAccepted) {
    QWidget window;
    window.resize(480, 800);
    window.show();
    const QString out = QDir(root.path()).absoluteFilePath(QStringLiteral("dialogo.pdf"));

    // Cancelled: nothing printed.
    QPointer<QPrintDialog> dialog = ResultExport::print(services, Section::EAT, {QString(), body}, &window);
    // print() has already returned while the dialog is still open, so the caller is not held up.
    // The QPointer turns null when the dialog is deleted, which the waits below rely on.
    ASSERT_FALSE(dialog.isNull());
    EXPECT_TRUE(dialog->isVisible());
    // Window modality blocks the parent window alone, not the whole application.
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    dialog->reject();
    // Keeps the event loop running until the dialog has deleted itself; without that a deferred
    // deletion would not take place.
    QTRY_VERIFY(dialog.isNull());
    EXPECT_FALSE(QFile::exists(out));

    // Accepted on a file printer: the document comes out there.
    dialog = ResultExport::print(services, Section::EAT, {QString(), body}, &window);
    ASSERT_FALSE(dialog.isNull());
    // With no printer installed the dialog prints to a file, named in its "filename" field.
    auto* fileField = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_NE(fileField, nullptr);
    fileField->setText(out);
    dialog->accept();
    // The file is looked for after the dialog has gone, when its acceptance has been dealt with.
    QTRY_VERIFY(dialog.isNull());
    ASSERT_TRUE(QFile::exists(out));
    EXPECT_TRUE(pelmora::test::pdfText(out).contains(
        QStringLiteral("Pelmora – Instrumento de Avaliação de Alimentação (EAT-10)")));
}

#include "ResultExportTest.moc"
