/*
 * Turns a result's mail body into a PDF, a message file, clipboard data or a printed document.
 * savePdf and saveMessage build their bytes in memory and pass them to writeFresh, which tries the
 * names from candidate until one is free; savePdf and printTo both draw through ResultDocument. No
 * state is kept between calls, so the clock and the folder are asked of the services again for
 * each export. A failed write or print ends in a log line and an alert.
 */
#include "pelmora/views/components/ResultExport.h"

#include "pelmora/AppServices.h"
#include "pelmora/control/ResultDocument.h"
#include "pelmora/util/MailDraft.h"
#include "pelmora/views/popups/Alert.h"
#include "platform/SafeFile.h"

#include <QBuffer>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMimeData>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>

Q_LOGGING_CATEGORY(lcResultExport, "pelmora.export")

namespace pelmora {

namespace {

// name.pdf, then "name (2).pdf", "name (3).pdf" ...
QString candidate(const QDir& dir, const QString& fileName, int n) {
    if (n == 1)
        return dir.absoluteFilePath(fileName);
    // completeBaseName keeps everything up to the last dot, so the number lands just before the
    // suffix: with n = 2, "Pelmora-EAT-10-2026-12-24-1530.pdf" becomes
    // "Pelmora-EAT-10-2026-12-24-1530 (2).pdf".
    const QFileInfo info(fileName);
    return dir.absoluteFilePath(
        QStringLiteral("%1 (%2).%3").arg(info.completeBaseName()).arg(n).arg(info.suffix()));
}

// Writes the bytes under the first free name of the series, never over an existing file or link;
// a failed write (a full disk) leaves no file. Returns the path, or empty.
QString writeFresh(const QDir& dir, const QString& fileName, const QByteArray& bytes, QString* error) {
    // The create call itself reports a taken name, so no earlier check can be out of date by the
    // time of the write. Only a clash moves on to the next number; after 999 clashes the result is
    // empty.
    for (int n = 1; n < 1000; ++n) {
        const QString path = candidate(dir, fileName, n);
        bool existed = false;
        if (platform::SafeFile::create(path, bytes, error, &existed))
            return path;
        if (!existed)
            return {}; // not a clash: the folder refuses
    }
    return {};
}

} // namespace

QString ResultExport::fileName(Section section, const QDateTime& when, const QString& suffix) {
    // Minutes are the finest part of the name, so two exports of one section within the same
    // minute ask for the same name and writeFresh numbers the second.
    return QStringLiteral("Pelmora-%1-%2.%3")
        .arg(SectionNames::fileTag(section), when.toString(QStringLiteral("yyyy-MM-dd-HHmm")), suffix);
}

QString ResultExport::title(Section section) {
    return SectionNames::exportTitle(section);
}

QString ResultExport::savePdf(const AppServices& services, Section section, const MailContent& mail) {
    // One reading of the clock serves both the file name and the document, so they agree even when
    // the minute turns meanwhile.
    const QDateTime now = services.now();
    const QString dir = services.documentsDir();
    // Names the wanted folder, because dir is empty when the folder could not be made.
    const QString failure =
        NOT_SAVED + QDir::toNativeSeparators(services.wantedDocumentsDir()) + QStringLiteral(".");
    if (dir.isEmpty()) {
        qCWarning(lcResultExport) << "the documents folder cannot be made";
        Alert::show(TITLE, failure);
        return {};
    }
    // Made in memory first (a few pages of text), so that the file is written in one piece.
    const ResultDocument document(title(section), mail.body, now);
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    // Stays false when paint reports no pages; then no file is attempted and the logged error is
    // empty. The inner block ends the writer before pdf.data() is read.
    bool drawn = false;
    {
        QPdfWriter writer(&pdf);
        writer.setResolution(300);
        writer.setCreator(QStringLiteral("Pelmora"));
        writer.setTitle(document.headerText());
        ResultDocument::setUpPage(writer);
        drawn = document.paint(writer) > 0;
    }
    QString error;
    const QString written =
        drawn ? writeFresh(QDir(dir), fileName(section, now), pdf.data(), &error) : QString();
    if (written.isEmpty()) {
        qCWarning(lcResultExport) << "the PDF could not be written:" << error;
        Alert::show(TITLE, failure);
        return {};
    }
    const QString path = QDir::toNativeSeparators(written);
    Alert::show(TITLE, SAVED + path);
    // The file is already saved here, so a missing viewer is only logged and the path is still
    // returned.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(written)))
        qCInfo(lcResultExport) << "no viewer took the PDF";
    return path;
}

QString ResultExport::saveMessage(const AppServices& services, Section section, const MailContent& mail) {
    const QDateTime now = services.now();
    const QString dir = services.documentsDir();
    const QString failure =
        MESSAGE_NOT_SAVED + QDir::toNativeSeparators(services.wantedDocumentsDir()) + QStringLiteral(".");
    QString error;
    // In one piece under a free name: never over a file or through a link, no half file when full.
    const QString written = dir.isEmpty()
                                ? QString()
                                : writeFresh(QDir(dir), fileName(section, now, QStringLiteral("eml")),
                                             MailDraft(mail.subject, mail.body).toBytes(now), &error);
    if (written.isEmpty()) {
        qCWarning(lcResultExport) << "the message file could not be written:" << error;
        Alert::show(TITLE, failure);
        return {};
    }
    const QString path = QDir::toNativeSeparators(written);
    Alert::show(TITLE, MESSAGE_SAVED + path);
    return path;
}

QString ResultExport::plainText(const MailContent& mail) {
    return MailDraft::plainText(mail.body).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

void ResultExport::copyToClipboard(const MailContent& mail) {
    // The clipboard takes ownership of data, so it is not deleted here.
    auto* data = new QMimeData;
    data->setText(plainText(mail));
    data->setHtml(mail.body);
    QGuiApplication::clipboard()->setMimeData(data);
}

bool ResultExport::printTo(const AppServices& services, QPrinter& printer, Section section,
                           const MailContent& mail) {
    const ResultDocument document(title(section), mail.body, services.now());
    printer.setDocName(document.headerText());
    if (document.paint(printer) > 0)
        return true;
    qCWarning(lcResultExport) << "the document could not be printed";
    Alert::show(TITLE, NOT_PRINTED);
    return false;
}

QPrintDialog* ResultExport::print(const AppServices& services, Section section, const MailContent& mail,
                                  QWidget* parent) {
    auto* printer = new QPrinter(QPrinter::HighResolution);
    ResultDocument::setUpPage(*printer);
    auto* dialog = new QPrintDialog(printer, parent);
    dialog->setObjectName(QStringLiteral("printDialog"));
    dialog->setWindowTitle(QStringLiteral("Imprimir"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The printer lives as long as the dialog that shows it.
    QObject::connect(dialog, &QObject::destroyed, dialog, [printer] { delete printer; });
    // The dialog outlives this call, so section and mail are copied into the handler, while
    // services is held by reference and must live until the dialog has gone.
    QObject::connect(dialog, &QDialog::accepted, dialog,
                     [&services, printer, section, mail] { printTo(services, *printer, section, mail); });
    dialog->open();
    return dialog;
}

} // namespace pelmora
