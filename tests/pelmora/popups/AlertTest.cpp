/*
 * Checks that alerts reach the native notification layer in the order they were shown, with title
 * and text intact, whether or not a parent and the extra flag are passed.
 */
#include "pelmora/views/popups/Alert.h"

#include "support/RecordingNotification.h"

#include <QObject>
#include <gtest/gtest.h>

using pelmora::Alert;
using pelmora::test::RecordingNotification;

TEST(Alert, TwoAlertsReachTheNativeAlertInOrderThroughOneInterface) {
    RecordingNotification recorder;
    QObject screen;
    Alert::show(QStringLiteral("Aviso"), QStringLiteral("Primeira."));
    Alert::show(QStringLiteral("Erro"), QStringLiteral("Segunda."), &screen, false);
    ASSERT_EQ(recorder.alerts().size(), 2u);
    EXPECT_EQ(recorder.alerts()[0].first, QStringLiteral("Aviso"));
    EXPECT_EQ(recorder.alerts()[0].second, QStringLiteral("Primeira."));
    EXPECT_EQ(recorder.alerts()[1].first, QStringLiteral("Erro"));
    EXPECT_EQ(recorder.alerts()[1].second, QStringLiteral("Segunda."));
    // Two alerts but one context: the second show() reuses what the first created.
    EXPECT_EQ(recorder.contextsCreated(), 1);
}
