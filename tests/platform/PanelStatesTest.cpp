/*
 * Drives PanelStates with real widgets and checks which of them show in each named state. States
 * are registered with optional groups, widgets are bound to state or group names through
 * showOnlyIn, and setCurrentState then shows and hides them. Once a fade length is set, a change
 * is spread over the frames of a hand-driven loop, so the tests step frames themselves and read
 * the opacities in between. The later tests cover a bound widget nested inside another one, and a
 * Screen that exposes states of its own.
 */
#include "platform/PanelStates.h"

#include "platform/Screen.h"
#include "support/ManualLoopScope.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QSignalSpy>
#include <gtest/gtest.h>

using platform::PanelStates;

namespace {

// A result panel with two states of one group and a third apart, and widgets of some states.
struct Panel {
    // The widget must stay the first member: the states and the labels take its address, and being
    // destroyed last it outlives the states. It owns the labels as their parent.
    QWidget widget;
    PanelStates states{&widget};
    QLabel* continued = new QLabel(QStringLiteral("Contínua"), &widget);
    QLabel* intermittent = new QLabel(QStringLiteral("Intermitente"), &widget);
    QLabel* result = new QLabel(QStringLiteral("Resultado"), &widget);
    // The first state added becomes the current one, so a new panel is in "continued" with no call
    // to setCurrentState. The result label is bound to the group name and so shows in both
    // infusion states.
    Panel() {
        states.addState(QStringLiteral("continued"), {QStringLiteral("infusion")});
        states.addState(QStringLiteral("intermittent"), {QStringLiteral("infusion")});
        states.addState(QStringLiteral("empty"));
        states.showOnlyIn(continued, {QStringLiteral("continued")});
        states.showOnlyIn(intermittent, {QStringLiteral("intermittent")});
        states.showOnlyIn(result, {QStringLiteral("infusion")});
        widget.show();
    }
    // Reads the effect while a fade has one installed, and otherwise falls back to 1 or 0 by
    // visibility, so the same call works before, during and after a fade.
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
    // An unknown name is refused without a signal; the single change counted below belongs to
    // "empty".
    EXPECT_FALSE(panel.states.setCurrentState(QStringLiteral("unknown")));
    ASSERT_TRUE(panel.states.setCurrentState(QStringLiteral("empty")));
    EXPECT_FALSE(panel.continued->isVisible());
    EXPECT_FALSE(panel.result->isVisible());
    ASSERT_EQ(changes.count(), 1);
    // The signal carries the new state first and the old one second.
    EXPECT_EQ(changes[0].at(0).toString(), QStringLiteral("empty"));
    EXPECT_EQ(changes[0].at(1).toString(), QStringLiteral("continued"));
}

TEST(PanelStates, AFadeIsSteppedFrameByFrame) {
    // Declared before the panel, so the manual loop is still there when the panel is destroyed.
    platform::test::ManualLoopScope scope;
    Panel panel;
    panel.states.setFadeFrames(4);
    QSignalSpy finished(&panel.states, &PanelStates::fadeFinished);
    ASSERT_TRUE(panel.states.setCurrentState(QStringLiteral("intermittent")));
    EXPECT_TRUE(panel.states.isFading());
    EXPECT_TRUE(panel.continued->isVisible()) << "the leaving widget fades out before it goes";
    // Starting the fade moves nothing yet: both widgets hold their start values until the first
    // frame.
    EXPECT_DOUBLE_EQ(panel.opacity(panel.continued), 1.0);
    EXPECT_DOUBLE_EQ(panel.opacity(panel.intermittent), 0.0);
    EXPECT_EQ(panel.result->graphicsEffect(), nullptr) << "shown in both states: untouched";
    // With four frames each step is worth 1/4, so the leaving widget drops to 0.75 as the entering
    // one rises to 0.25.
    scope.loop.stepFrame();
    EXPECT_DOUBLE_EQ(panel.opacity(panel.continued), 0.75);
    EXPECT_DOUBLE_EQ(panel.opacity(panel.intermittent), 0.25);
    scope.loop.stepFrames(2);
    EXPECT_DOUBLE_EQ(panel.opacity(panel.intermittent), 0.75);
    EXPECT_EQ(finished.count(), 0);
    // The fourth frame ends the fade: the leaving widget is hidden only now, the effect is taken
    // off, and the fade no longer listens to frame ticks.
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
    // Only one of four frames has run here. The count reaches 2 before any further frame, so the
    // interrupted fade is ended inside this call.
    panel.states.setCurrentState(QStringLiteral("empty"));
    EXPECT_EQ(finished.count(), 2);
    scope.loop.stepFrames(4);
    EXPECT_FALSE(panel.continued->isVisible());
    EXPECT_FALSE(panel.intermittent->isVisible());
    EXPECT_FALSE(panel.result->isVisible());
}

namespace {
// A message handler is a plain function pointer and can capture nothing, so the lines it collects
// live in a static.
QStringList& painterWarnings() {
    static QStringList lines;
    return lines;
}
// Messages that do not mention QPainter are dropped while this handler is installed.
void catchPainterWarnings(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (message.contains(QStringLiteral("QPainter")))
        painterWarnings() << message;
}
} // namespace

// A page that leaves with a part inside it that leaves too (a questionnaire's form and its questions):
// the two fade as one, for an effect inside another makes the painter paint twice at once. The fade
// is drawn at every frame with no painter warning, and the end settles every widget.
TEST(PanelStates, AWidgetInsideAFadingOneFadesWithIt) {
    platform::test::ManualLoopScope scope;
    QWidget panel;
    panel.resize(300, 300);
    PanelStates states(&panel);
    auto* page = new QWidget(&panel);
    page->setGeometry(0, 0, 300, 150);
    auto* start = new QLabel(QStringLiteral("Iniciar"), page);
    auto* questions = new QLabel(QStringLiteral("Perguntas"), page);
    questions->move(0, 50);
    auto* evaluation = new QLabel(QStringLiteral("Avaliação"), &panel);
    evaluation->move(0, 200);
    states.addState(QStringLiteral("start"));
    states.addState(QStringLiteral("quiz"));
    states.addState(QStringLiteral("evaluation"));
    // The page belongs to two states and each of its labels to one, so start to quiz swaps only
    // the labels, while quiz to evaluation takes away the page and the questions together.
    states.showOnlyIn(page, {QStringLiteral("start"), QStringLiteral("quiz")});
    states.showOnlyIn(start, {QStringLiteral("start")});
    states.showOnlyIn(questions, {QStringLiteral("quiz")});
    states.showOnlyIn(evaluation, {QStringLiteral("evaluation")});
    panel.show();
    states.setFadeFrames(3);
    ASSERT_TRUE(states.setCurrentState(QStringLiteral("quiz")));
    // Runs the first fade to its end, so the fade checked below starts from a settled panel.
    scope.loop.stepFrames(3);

    painterWarnings().clear();
    const QtMessageHandler previous = qInstallMessageHandler(&catchPainterWarnings);
    ASSERT_TRUE(states.setCurrentState(QStringLiteral("evaluation")));
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        for (QWidget* w : {static_cast<QWidget*>(page), static_cast<QWidget*>(questions)}) {
            // Climbs from the widget to the top, but only if the widget has an effect itself; then
            // no ancestor may have one.
            for (QWidget* up = w->parentWidget(); up && w->graphicsEffect(); up = up->parentWidget())
                EXPECT_EQ(up->graphicsEffect(), nullptr) << "an effect inside another";
        }
        EXPECT_TRUE(questions->isVisible()) << "the questions leave with their page, not before it";
        (void)panel.grab();
        // The grab above paints the panel at once, so each of the three fade positions is drawn
        // before the loop moves on.
        scope.loop.stepFrame();
    }
    qInstallMessageHandler(previous);
    EXPECT_TRUE(painterWarnings().isEmpty()) << painterWarnings().join(u'\n').toStdString();
    EXPECT_FALSE(states.isFading());
    EXPECT_FALSE(page->isVisible());
    // isVisible would be false merely because the page is hidden; isVisibleTo shows that the label
    // itself was hidden as well.
    EXPECT_FALSE(questions->isVisibleTo(page));
    EXPECT_TRUE(evaluation->isVisible());
    EXPECT_EQ(page->graphicsEffect(), nullptr);
    EXPECT_EQ(questions->graphicsEffect(), nullptr);
}

TEST(PanelStates, AScreenUsesThemForItsOwnStates) {
    platform::Screen screen;
    // The spy is in place before the first state is added, so the final count of 1 also shows that
    // becoming the initial state is not announced.
    QSignalSpy changes(&screen, &platform::Screen::stateChanged);
    screen.addState(QStringLiteral("calcState"));
    screen.addState(QStringLiteral("resultState1"), {QStringLiteral("results")});
    auto* back = new QLabel(&screen);
    screen.panelStates().showOnlyIn(back, {QStringLiteral("results")});
    screen.show();
    EXPECT_FALSE(back->isVisible());
    screen.setCurrentState(QStringLiteral("resultState1"));
    EXPECT_TRUE(back->isVisible());
    EXPECT_TRUE(screen.isInStateGroup(QStringLiteral("results")));
    EXPECT_EQ(changes.count(), 1);
}
