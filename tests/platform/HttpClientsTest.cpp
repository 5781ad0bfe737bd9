#include "platform/HttpClients.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

using platform::HttpClients;
using platform::HttpOutcome;

// Without its module (no folder holds it, or the file there is no module) a client still answers:
// every request fails from the event loop, never during the call that made it, and a request
// destroyed before that answer stays silent.
TEST(HttpClients, WithoutTheModuleEveryRequestFailsLaterAndADroppedOneStaysSilent) {
    QTemporaryDir notAModule;
    ASSERT_TRUE(notAModule.isValid());
    QFile fake(QDir(notAModule.path()).filePath(HttpClients::moduleFileName()));
    ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
    fake.write("not a library");
    fake.close();

    for (const QStringList& folders :
         {QStringList{QStringLiteral("/nonexistent/modules")}, QStringList{notAModule.path()}}) {
        SCOPED_TRACE(folders.join(u',').toStdString());
        auto client = HttpClients::create(folders);
        ASSERT_TRUE(client);
        std::vector<HttpOutcome> answers;
        int droppedAnswers = 0;
        auto kept = client->get(QUrl(QStringLiteral("http://127.0.0.1:9/")), {},
                                [&](const HttpOutcome& outcome) { answers.push_back(outcome); });
        auto dropped = client->get(QUrl(QStringLiteral("http://127.0.0.1:9/")), {},
                                   [&](const HttpOutcome&) { ++droppedAnswers; });
        EXPECT_TRUE(answers.empty()) << "answered during the call";
        dropped.reset();
        QTRY_COMPARE(answers.size(), 1u);
        EXPECT_FALSE(answers[0].succeeded());
        EXPECT_FALSE(answers[0].transferred);
        EXPECT_EQ(answers[0].status, 0);
        EXPECT_EQ(answers[0].failure, QByteArrayLiteral("ModuleUnavailable"));
        QCoreApplication::processEvents();
        EXPECT_EQ(droppedAnswers, 0);
        EXPECT_FALSE(HttpClients::isModuleLoaded());
    }
}
