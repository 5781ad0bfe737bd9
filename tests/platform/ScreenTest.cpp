/*
 * Checks the named states of a single screen: which groups each state belongs to, which state is
 * current at the start, and when a change is announced. A shared helper declares the same states
 * for both tests, so the screen is never shown and no navigator is needed.
 */
#include "platform/Screen.h"

#include "platform/QtPrinters.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using platform::Screen;

namespace {

// The five states of a multi-step screen, two of them in one group.
void declare(Screen& s) {
    s.addState(QStringLiteral("calcState"));
    s.addState(QStringLiteral("normal"));
    s.addState(QStringLiteral("disabled"));
    s.addState(QStringLiteral("resultState1"), {QStringLiteral("result")});
    // A state may belong to several groups at once, here both "result" and "infusion".
    s.addState(QStringLiteral("resultState2"), {QStringLiteral("result"), QStringLiteral("infusion")});
}

} // namespace

TEST(Screen, StatesBelongToTheirGroups) {
    struct Case {
        const char* state;
        bool inResult;
        bool inInfusion;
    };
    // "normal" comes after the result states on purpose: leaving a group must clear the membership
    // that the previous row had set.
    const Case cases[] = {{"calcState", false, false},
                          {"resultState1", true, false},
                          {"resultState2", true, true},
                          {"normal", false, false}};
    Screen s;
    declare(s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        ASSERT_TRUE(s.setCurrentState(QString::fromLatin1(c.state)));
        EXPECT_EQ(s.currentState(), QString::fromLatin1(c.state));
        EXPECT_EQ(s.isInStateGroup(QStringLiteral("result")), c.inResult);
        EXPECT_EQ(s.isInStateGroup(QStringLiteral("infusion")), c.inInfusion);
        EXPECT_FALSE(s.isInStateGroup(QString()));
    }
}

TEST(Screen, StateChangesAreAnnouncedOnceAndUnknownNamesRefused) {
    Screen s;
    declare(s);
    EXPECT_EQ(s.currentState(), QStringLiteral("calcState")); // the first declared
    QSignalSpy spy(&s, &Screen::stateChanged);
    EXPECT_TRUE(s.setCurrentState(QStringLiteral("resultState1")));
    // Setting the current state again succeeds but is not announced. Together with the refused
    // name below, three calls give one signal.
    EXPECT_TRUE(s.setCurrentState(QStringLiteral("resultState1")));
    EXPECT_FALSE(s.setCurrentState(QStringLiteral("resultState3")));
    EXPECT_EQ(s.currentState(), QStringLiteral("resultState1"));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("resultState1"));
    EXPECT_EQ(spy.at(0).at(1).toString(), QStringLiteral("calcState"));
}
