#pragma once

#include "pelmora/AppServices.h"
#include "pelmora/model/QuizItem.h"
#include "support/RecordingNotification.h"

#include <QString>
#include <gtest/gtest.h>

namespace pelmora::test {

// Alerts and mails recorded, the services' clock standing at a known day, and helpers that answer
// items by their point values. Questionnaires and shells made by a test take `services`.
class QuizFixture : public ::testing::Test {
protected:
    void SetUp() override {
        setToday(QDate(2026, 6, 15));
        services.setBackends(notifications.backends());
    }

    void setToday(const QDate& day) { services.setFixedTime(QDateTime(day, QTime(10, 30))); }

    // Selects the option of item worth `value` ("0.5"); fails the test when there is none.
    static void answer(const QuizItem& item, const QString& value) {
        for (qsizetype i = 0; i < item.arrayAsk.size(); ++i) {
            const QuizOption& option = item.arrayAsk[i];
            if (!option.isInformation() && option.points() == value.toDouble()) {
                option.group->select(int(i), option.value);
                return;
            }
        }
        ADD_FAILURE() << "item " << item.number.toStdString() << " has no option " << value.toStdString();
    }

    // Answers items [from, to) so that they sum to `total`: each takes its largest value that
    // still fits.
    static void answerToSum(const QList<QuizItem>& items, double total, qsizetype from = 0,
                            qsizetype to = -1) {
        if (to < 0)
            to = items.size();
        double left = total;
        for (qsizetype n = from; n < to; ++n) {
            const QuizItem& item = items[n];
            qsizetype best = -1;
            for (qsizetype i = 0; i < item.arrayAsk.size(); ++i) {
                const QuizOption& o = item.arrayAsk[i];
                if (!o.isInformation() && o.points() <= left &&
                    (best < 0 || o.points() > item.arrayAsk[best].points()))
                    best = i;
            }
            ASSERT_GE(best, 0);
            item.group()->select(int(best), item.arrayAsk[best].value);
            left -= item.arrayAsk[best].points();
        }
        ASSERT_EQ(left, 0.0) << "cannot reach " << total;
    }

    // The only alert since the last clear, by title and exact message.
    void expectOneAlert(const QString& title, const QString& message) {
        ASSERT_EQ(notifications.alerts().size(), 1u);
        EXPECT_EQ(notifications.alerts()[0].first, title);
        EXPECT_EQ(notifications.alerts()[0].second, message);
        notifications.clear();
    }

    // The text of the mail line that a bold label opens, up to the end of its font element.
    static QString lineAfter(const QString& body, const QString& label) {
        const QString open = QStringLiteral("<b>") + label + QStringLiteral("</b> ");
        const qsizetype at = body.indexOf(open);
        if (at < 0)
            return QStringLiteral("<missing>");
        const qsizetype from = at + open.size();
        return body.mid(from, body.indexOf(QStringLiteral("</font>"), from) - from);
    }

    RecordingNotification notifications;
    AppServices services;
};

} // namespace pelmora::test
