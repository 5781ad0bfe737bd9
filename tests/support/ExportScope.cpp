/*
 * Points the services' documents folder and the desktop's handling of file addresses at one object
 * for as long as it lives. The constructor installs both and the destructor takes them back, so
 * the services must outlive the object. Saved and printed PDFs are read back through pdfText with
 * whitespace simplified, so tests compare wording and not layout.
 */
#include "support/ExportScope.h"

#include "pelmora/AppServices.h"
#include "support/PdfText.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QTest>
#include <gtest/gtest.h>

namespace pelmora::test {

ExportScope::ExportScope(AppServices& services) : services_(services) {
    services_.setDocumentsDir(documents());
    // Qt calls the slot by this name, so view must stay a slot that takes one QUrl.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "view");
}

ExportScope::~ExportScope() {
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    services_.setDocumentsDir({});
}

QString ExportScope::documents() const {
    return QDir(dir_.path()).absoluteFilePath(QStringLiteral("Documentos"));
}

QStringList ExportScope::saved() const {
    return QDir(documents()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

QString ExportScope::savedText(const QString& fileName) const {
    return pdfText(QDir(documents()).absoluteFilePath(fileName)).simplified();
}

QString ExportScope::printThrough(QPrintDialog* dialog) {
    const QString out = QDir(dir_.path()).absoluteFilePath(QStringLiteral("impresso.pdf"));
    // A file left by an earlier print would otherwise pass for this one's output.
    QFile::remove(out);
    // Turns null when the dialog is destroyed, which is what the wait below looks for; being
    // accepted or hidden is not enough.
    QPointer<QPrintDialog> guard(dialog);
    auto* field = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("filename")) : nullptr;
    if (!field) {
        ADD_FAILURE() << "no print dialog with a file field";
        return {};
    }
    field->setText(out);
    dialog->accept();
    if (!QTest::qWaitFor([&] { return guard.isNull(); }, 5000))
        ADD_FAILURE() << "the print dialog stayed open";
    if (!QFile::exists(out)) {
        ADD_FAILURE() << "nothing was printed";
        return {};
    }
    return pdfText(out).simplified();
}

void ExportScope::keepCopy(const QString& fileName, const QString& folder) const {
    QDir().mkpath(folder);
    const QString target = QDir(folder).absoluteFilePath(fileName);
    // QFile::copy never overwrites, so an earlier copy has to go first.
    QFile::remove(target);
    EXPECT_TRUE(QFile::copy(QDir(documents()).absoluteFilePath(fileName), target)) << target.toStdString();
}

void ExportScope::view(const QUrl& url) {
    viewed << url;
}

} // namespace pelmora::test
