#pragma once

#include "pelmora/views/components/CopiedNotice.h"
#include "pelmora/views/components/ResultHandOff.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringList>
#include <QTest>
#include <QTextDocumentFragment>
#include <functional>
#include <gtest/gtest.h>

namespace pelmora::test {

// A text's lines as a reader meets them: each simplified, the blank ones left out.
inline QStringList readLines(QString text) {
    text.replace(QChar::LineSeparator, QLatin1Char('\n')).replace(QChar::Nbsp, QLatin1Char(' '));
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!line.simplified().isEmpty())
            lines << line.simplified();
    }
    return lines;
}

inline QStringList mailBodyLines(const QString& html) {
    return readLines(QTextDocumentFragment::fromHtml(html).toPlainText());
}

// Presses a control the way a screen reader does, through its press action.
inline void pressThroughReader(QWidget* control) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->actionInterface(), nullptr);
    ASSERT_TRUE(face->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// "Copiar resultado" pressed by touch and through its press action: both times the clipboard holds
// the mail's lines in their order as its text and the mail itself as its HTML, and the confirmation
// is shown and exposed as a notification. `mailHtml` is the mail of the same moment.
inline void checkCopyButton(QAbstractButton* copy, CopiedNotice* notice, const QString& mailHtml,
                            const std::function<void()>& tap) {
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(copy->isVisible());
    EXPECT_EQ(copy->text(), QStringLiteral("Copiar resultado"));
    EXPECT_EQ(copy->accessibleName(), QStringLiteral("Copiar o resultado para a área de transferência"));
    EXPECT_TRUE(copy->focusPolicy() & Qt::TabFocus);
    EXPECT_FALSE(notice->isVisible()) << "nothing is confirmed before a copy";
    const QStringList expected = mailBodyLines(mailHtml);
    ASSERT_GT(expected.size(), 5);

    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way == 0 ? "tapped" : "through the press action");
        QGuiApplication::clipboard()->clear();
        if (way == 0)
            tap();
        else
            pressThroughReader(copy);
        // The press action is an animated click, which Qt's own timer finishes.
        const auto copiedNow = [] {
            const QMimeData* d = QGuiApplication::clipboard()->mimeData();
            return d && !d->text().isEmpty();
        };
        ASSERT_TRUE(way == 0 ? copiedNow() : QTest::qWaitFor(copiedNow, 2000));
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(readLines(data->text()), expected);
        EXPECT_FALSE(data->text().contains(QLatin1Char('<'))) << "plain text, no markup";
        EXPECT_FALSE(data->text().contains(QLatin1Char('\r')));
        ASSERT_TRUE(data->hasHtml());
        EXPECT_EQ(data->html(), mailHtml);
        EXPECT_TRUE(notice->isVisible());
        EXPECT_EQ(notice->text(), QStringLiteral("Resultado copiado."));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(notice);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::Notification);
        EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Resultado copiado."));
        EXPECT_FALSE(face->state().invisible);
    }
}

} // namespace pelmora::test
