#pragma once

#include "pelmora/model/MailContent.h"
#include "pelmora/model/SectionNames.h"

#include <QDateTime>
#include <QString>

class QPrintDialog;
class QPrinter;
class QWidget;

namespace pelmora {

class AppServices;

// A result's mail body as a PDF in the user's documents folder or on paper, beside the e-mail.
// Nothing of the screen's working state is touched, so either can be repeated. The date and the
// documents folder come from the services handed in.
class ResultExport {
public:
    using Section = pelmora::Section;

    static inline const QString TITLE = QStringLiteral("Aviso");
    static inline const QString SAVED = QStringLiteral("PDF salvo em ");
    static inline const QString NOT_SAVED = QStringLiteral("Não foi possível salvar o PDF em ");
    static inline const QString NOT_PRINTED = QStringLiteral("Não foi possível imprimir o documento.");
    static inline const QString MESSAGE_SAVED = QStringLiteral("Mensagem salva em ");
    static inline const QString MESSAGE_NOT_SAVED = QStringLiteral("Não foi possível salvar a mensagem em ");

    ResultExport() = delete;

    // "Pelmora-" + the section's tag + the date and minute: "Pelmora-EAT-10-2026-12-24-1530.pdf".
    // Never the patient's name.
    static QString fileName(Section section, const QDateTime& when,
                            const QString& suffix = QStringLiteral("pdf"));
    // The title that the document's header line shows after "Pelmora".
    static QString title(Section section);

    // Writes the PDF under a free name (" (2)", " (3)" ... rather than over a file), readable by
    // the user alone; opens it with the desktop's viewer and says where it went. A failure says
    // so in an alert and leaves no file. Returns the path, or empty.
    static QString savePdf(const AppServices& services, Section section, const MailContent& mail);

    // Writes the mail as an unsent message file (.eml) beside the PDFs, under their kind of name and
    // in the same way, for a mail program to open or attach later; says where it went. Not opened.
    static QString saveMessage(const AppServices& services, Section section, const MailContent& mail);

    // The result as a patient record takes it: the mail's lines in their order, one a line.
    static QString plainText(const MailContent& mail);
    // Puts the result on the clipboard as that text and as the mail's HTML.
    static void copyToClipboard(const MailContent& mail);

    // Opens the print dialog over parent without waiting; the document prints when the user
    // accepts, on the printer chosen there. Returns the dialog, which deletes itself on closing.
    static QPrintDialog* print(const AppServices& services, Section section, const MailContent& mail,
                               QWidget* parent);
    // Draws the document onto a printer the caller has set up; false after the failure alert.
    static bool printTo(const AppServices& services, QPrinter& printer, Section section,
                        const MailContent& mail);
};

} // namespace pelmora
