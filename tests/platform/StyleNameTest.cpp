/*
 * Checks the program-wide style name: how a single word is matched against it and how listeners
 * hear of changes. The name is shared static state, so each test sets the value it starts from.
 */
#include "platform/StyleName.h"

#include "platform/QtPrinters.h"

#include <QObject>
#include <gtest/gtest.h>

using platform::StyleName;

TEST(StyleName, MatchesWholeWordsOnly) {
    struct Case {
        const char* name;
        const char* word;
        bool matches;
    };
    // "smartphone" contains "phone" but is a different word, while "TABLET" matches because case
    // is ignored.
    const Case cases[] = {{"ios phone", "phone", true},   {"lnx tablet", "phone", false},
                          {"and tablet", "TABLET", true}, {"lnx smartphone", "phone", false},
                          {"qnx phone", "", false},       {"", "phone", false}};
    for (const Case& c : cases) {
        StyleName::set(QString::fromLatin1(c.name));
        EXPECT_EQ(StyleName::matches(QString::fromLatin1(c.word)), c.matches) << c.name << " / " << c.word;
    }
}

TEST(StyleName, ListenersHearChangesWhileTheirContextLives) {
    StyleName::set(QStringLiteral("lnx phone"));
    QStringList heard;
    {
        QObject context;
        StyleName::onChanged(&context, [&heard](const QString& name) { heard << name; });
        StyleName::set(QStringLiteral("lnx tablet"));
        // Setting the same name again is not a change, so the listener hears it once. The set
        // after the block comes when the context is gone and is not heard either.
        StyleName::set(QStringLiteral("lnx tablet"));
    }
    StyleName::set(QStringLiteral("lnx phone"));
    EXPECT_EQ(heard, QStringList{QStringLiteral("lnx tablet")});
}
