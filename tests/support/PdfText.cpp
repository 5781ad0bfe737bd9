/*
 * Runs pdftotext on a file and returns its output as normalised text, turning problems into test
 * failures with an empty result.
 */
#include "support/PdfText.h"

#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace pelmora::test {

QString pdfText(const QString& path) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (program.isEmpty()) {
        ADD_FAILURE() << "pdftotext is missing: scripts/setup.sh installs poppler-utils";
        return {};
    }
    QProcess process;
    // The final "-" sends the text to standard output, where it is read below.
    process.start(program, {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
                            QStringLiteral("-")});
    // Waiting also fails when the process never started, so that case ends here as well.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext could not read " << path.toStdString() << ": "
                      << process.readAllStandardError().toStdString();
        return {};
    }
    // Compatibility forms, so a ligature glyph ("ﬁ") reads as its letters.
    return QString::fromUtf8(process.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

} // namespace pelmora::test
