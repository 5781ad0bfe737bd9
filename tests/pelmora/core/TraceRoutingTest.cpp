/*
 * Sends lines through the library's trace while the routing is installed and checks that each
 * reaches Qt's message handler, in order, under "trelix." plus its category.
 */
#include "pelmora/util/TraceRouting.h"

#include "trelix/util/Trace.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <gtest/gtest.h>

namespace {
QStringList captured;
void capture(QtMsgType, const QMessageLogContext& context, const QString& message) {
    captured << QString::fromUtf8(context.category) + QStringLiteral(" | ") + message;
}
} // namespace

TEST(TraceRouting, TheLibrarysTraceReachesQtLoggingByCategory) {
    captured.clear();
    const QtMessageHandler previous = qInstallMessageHandler(capture);
    pelmora::TraceRouting::install();
    trelix::Trace::write("sqlite", "SELECT ran");
    // The category is a temporary string here, so the routing can't depend on the caller passing a
    // literal that lives on.
    trelix::Trace::write(std::string("tw") + "een", "frame 3");
    trelix::Trace::write("sqlite", "second line");
    pelmora::TraceRouting::uninstall();
    qInstallMessageHandler(previous);
    EXPECT_EQ(captured, (QStringList{QStringLiteral("trelix.sqlite | SELECT ran"),
                                     QStringLiteral("trelix.tween | frame 3"),
                                     QStringLiteral("trelix.sqlite | second line")}));
}
