/*
 * Checks how widgets tied to named states are shown, hidden and faded. Each panel test builds a
 * small panel whose labels are bound to a state or to a group, changes the state, then reads
 * visibility, opacity and signal counts. Fades are driven by a manual run loop, so opacity can be
 * compared with exact values after a known number of frames. The last test goes through a screen,
 * which has states of its own and passes widget bindings on to its panel states.
 */
#include "platform/PanelStates.h"

#include "support/ManualLoopScope.h"
#include "platform/Screen.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QSignalSpy>
#include <gtest/gtest.h>

using platform::PanelStates;

namespace {

// A result panel with two states of one group and a third apart, and widgets of some states.
struct Panel {
    QWidget widget;
    // Holds a pointer to the widget, so it is declared after it and destroyed before it; the
    // labels belong to the widget as its children.
    PanelStates states{&widget};
    QLabel* continued = new QLabel(QStringLiteral("Contínua"), &widget);
    QLabel* intermittent = new QLabel(QStringLiteral("Intermitente"), &widget);
    QLabel* result = new QLabel(QStringLiteral("Resultado"), &widget);
    Panel() {
        states.addState(QStringLiteral("continued"), {QStringLiteral("infusion")});
        states.addState(QStringLiteral("intermittent"), {QStringLiteral("infusion")});
        states.addState(QStringLiteral("empty"));
        states.showOnlyIn(continued, {QStringLiteral("continued")});
        states.showOnlyIn(intermittent, {QStringLiteral("intermittent")});
        states.showOnlyIn(result, {QStringLiteral("infusion")});
        widget.show();
    }
    // During a fade the effect carries the opacity. Without an effect, plain visibility stands for
    // 1.0 or 0.0, so one check covers widgets at rest and widgets in motion.
    double opacity(QWidget* w) const {
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(w->graphicsEffect());
        return effect ? effect->opacity() : (w->isVisible() ? 1.0 : 0.0);
    }
};

} // namespace

TEST(PanelStates, WidgetsFollowTheStateAndItsGroups) {
    Panel panel;
    QSignalSpy changes(&panel.states, &PanelStates::stateChanged);
    EXPECT_EQ(panel.states.currentState(), QStringLiteral("continued"));
    EXPECT_TRUE(panel.continued->isVisible());
    EXPECT_FALSE(panel.intermittent->isVisible());
    EXPECT_TRUE(panel.result->isVisible());
    // An unknown name is refused without a signal, which is why the spy below counts one change
    // and not two.
    EXPECT_FALSE(panel.states.setCurrentState(QStringLiteral("unknown")));
    ASSERT_TRUE(panel.states.setCurrentState(QStringLiteral("empty")));
    EXPECT_FALSE(panel.continued->isVisible());
    EXPECT_FALSE(panel.result->isVisible());
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes[0].at(0).toString(), QStringLiteral("empty"));
    EXPECT_EQ(changes[0].at(1).toString(), QStringLiteral("continued"));
}

TEST(PanelStates, AFadeIsSteppedFrameByFrame) {
    // Comes before the panel, so the manual loop is already current when a fade starts and
    // outlives the panel.
    platform::test::ManualLoopScope scope;
    Panel panel;
    panel.states.setFadeFrames(4);
    QSignalSpy finished(&panel.states, &PanelStates::fadeFinished);
    ASSERT_TRUE(panel.states.setCurrentState(QStringLiteral("intermittent")));
    EXPECT_TRUE(panel.states.isFading());
    EXPECT_TRUE(panel.continued->isVisible()) << "the leaving widget fades out before it goes";
    EXPECT_DOUBLE_EQ(panel.opacity(panel.continued), 1.0);
    EXPECT_DOUBLE_EQ(panel.opacity(panel.intermittent), 0.0);
    EXPECT_EQ(panel.result->graphicsEffect(), nullptr) << "shown in both states: untouched";
    scope.loop.stepFrame();
    // With four frames each step moves the opacity by 1/4: 1.0 to 0.75 for the leaving label, 0.0
    // to 0.25 for the arriving one.
    EXPECT_DOUBLE_EQ(panel.opacity(panel.continued), 0.75);
    EXPECT_DOUBLE_EQ(panel.opacity(panel.intermittent), 0.25);
    scope.loop.stepFrames(2);
    EXPECT_DOUBLE_EQ(panel.opacity(panel.intermittent), 0.75);
    EXPECT_EQ(finished.count(), 0);
    scope.loop.stepFrame();
    EXPECT_FALSE(panel.states.isFading());
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(panel.continued->isVisible());
    EXPECT_TRUE(panel.intermittent->isVisible());
    EXPECT_EQ(panel.intermittent->graphicsEffect(), nullptr);
    EXPECT_EQ(scope.loop.tickSubscribers(), 0u);

    // A change during a fade ends that fade first.
    panel.states.setCurrentState(QStringLiteral("continued"));
    scope.loop.stepFrame();
    panel.states.setCurrentState(QStringLiteral("empty"));
    // One signal came from the fade that ran to its end, the second from the fade cut short after
    // one frame. The fade to the empty state has just begun and is not counted yet.
    EXPECT_EQ(finished.count(), 2);
    scope.loop.stepFrames(4);
    EXPECT_FALSE(panel.continued->isVisible());
    EXPECT_FALSE(panel.intermittent->isVisible());
    EXPECT_FALSE(panel.result->isVisible());
}

TEST(PanelStates, AScreenUsesThemForItsOwnStates) {
    platform::Screen screen;
    QSignalSpy changes(&screen, &platform::Screen::stateChanged);
    screen.addState(QStringLiteral("calcState"));
    screen.addState(QStringLiteral("resultState1"), {QStringLiteral("results")});
    auto* back = new QLabel(&screen);
    screen.panelStates().showOnlyIn(back, {QStringLiteral("results")});
    screen.show();
    // The first declared state is current and lies outside the group, so the label stays hidden
    // even though its screen is shown.
    EXPECT_FALSE(back->isVisible());
    screen.setCurrentState(QStringLiteral("resultState1"));
    EXPECT_TRUE(back->isVisible());
    EXPECT_TRUE(screen.isInStateGroup(QStringLiteral("results")));
    EXPECT_EQ(changes.count(), 1);
}
