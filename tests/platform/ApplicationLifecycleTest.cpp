/*
 * Walks one lifecycle through start, first show and activity changes. Every connected signal
 * appends a short word to a shared log, so one list comparison checks both which signals fired and
 * in what order.
 */
#include "platform/ApplicationLifecycle.h"

#include "platform/QtPrinters.h"
#include "platform/Stage.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using platform::ApplicationLifecycle;
using platform::Stage;

TEST(ApplicationLifecycle, RunsItsPhasesInOrderAndReportsForegroundChanges) {
    QStringList log;
    ApplicationLifecycle life;
    const std::pair<void (ApplicationLifecycle::*)(), const char*> signalsInOrder[] = {
        {&ApplicationLifecycle::preinitialize, "pre"},
        {&ApplicationLifecycle::initialize, "init"},
        {&ApplicationLifecycle::applicationComplete, "complete"},
        {&ApplicationLifecycle::activate, "on"},
        {&ApplicationLifecycle::deactivate, "off"}};
    for (const auto& [signal, name] : signalsInOrder) {
        const QString text = QString::fromLatin1(name);
        QObject::connect(&life, signal, [&log, text] { log << text; });
    }
    Stage stage;
    life.start(&stage);
    // Start has reported its first two phases by the time it returns. Completion is polled for
    // below, as it may need the event loop.
    EXPECT_EQ(log, (QStringList{QStringLiteral("pre"), QStringLiteral("init")}));
    stage.show();
    QTRY_COMPARE(life.phase(), ApplicationLifecycle::Phase::Complete);
    life.start(&stage); // once only
    life.setActive(false);
    // The repeated false logs no second "off", so three calls add just "off" and "on".
    life.setActive(false);
    life.setActive(true);
    EXPECT_EQ(log, (QStringList{QStringLiteral("pre"), QStringLiteral("init"), QStringLiteral("complete"),
                                QStringLiteral("off"), QStringLiteral("on")}));
}
