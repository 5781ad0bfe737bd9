/*
 * Installs Qt's translations on the running application, then reads the button texts of a standard
 * button box and of the print dialog. Both are created after the installation, so they take their
 * texts from the translators.
 */
#include "pelmora/util/QtTranslations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {
// Searches the dialog at any depth and strips the mnemonic marks, so "&Imprimir" is returned as
// "Imprimir".
QStringList buttonTexts(QWidget& dialog) {
    QStringList texts;
    for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>()) {
        for (QAbstractButton* b : box->buttons())
            texts << b->text().remove(QLatin1Char('&'));
    }
    return texts;
}
} // namespace

// Qt's own dialogs speak Portuguese whatever the system's language (the test runs in whatever
// locale CI has, C included).
TEST(QtTranslations, QtsOwnDialogsAndButtonsSpeakPortuguese) {
    ASSERT_TRUE(pelmora::QtTranslations::install(*QCoreApplication::instance()));

    QDialogButtonBox alertButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    EXPECT_EQ(alertButtons.button(QDialogButtonBox::Cancel)->text().toStdString(), "Cancelar");
    EXPECT_EQ(alertButtons.button(QDialogButtonBox::Save)->text().toStdString(), "Salvar");

    QPrinter printer;
    QPrintDialog dialog(&printer);
    const QStringList texts = buttonTexts(dialog);
    EXPECT_TRUE(texts.contains(QStringLiteral("Imprimir"))) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Cancelar"))) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("Cancel")));

    // The application object is shared by the tests of the process, so translators left on it
    // would change the texts that later tests see.
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>())
        QCoreApplication::removeTranslator(t);
}
