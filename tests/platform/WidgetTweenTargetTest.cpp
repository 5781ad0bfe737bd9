/*
 * Drives tweens on a real QWidget with a hand-stepped run loop, so a frame happens when a test
 * asks for it. The fixture places a panel above its parent window and wraps it in a
 * WidgetTweenTarget, which passes property values to the widget's position. Whether the window has
 * been shown decides if there is a display root, and so whether the panel moves and StageUtil
 * accepts the container. The final test needs no widget and checks how program arguments become
 * launch parameters.
 */
#include "platform/WidgetTweenTarget.h"

#include "trelix/math/Quad.h"
#include "trelix/tween/Tween.h"
#include "trelix/util/ManualRunLoop.h"
#include "trelix/util/StageUtil.h"

#include <QCoreApplication>
#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

using platform::WidgetTweenTarget;
using trelix::Tween;
using trelix::TweenRequest;

namespace {

// Frames and deferred calls of these tests run in virtual time; the Qt loop comes back afterwards.
class WidgetTweenTargetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // current() is asked for only when a loop exists; otherwise null is remembered and put
        // back in TearDown.
        previous = trelix::RunLoop::hasCurrent() ? &trelix::RunLoop::current() : nullptr;
        loop.install();
        trelix::StageUtil::resetForTests();
        window.resize(320, 480);
        panel = new QWidget(&window);
        panel->setObjectName(QStringLiteral("panel"));
        // With y = -480 and a height of 480, the panel's lower edge meets the window's top, so the
        // panel starts just out of view.
        panel->setGeometry(0, -480, 320, 480);
    }
    void TearDown() override {
        trelix::StageUtil::resetForTests();
        // The manual loop is a member of the fixture and dies with it, so it must stop being the
        // current loop here.
        trelix::RunLoop::setCurrent(previous);
    }

    static TweenRequest toY(double y) {
        TweenRequest request;
        request.properties.set("y", y);
        return request;
    }

    trelix::RunLoop* previous = nullptr;
    trelix::ManualRunLoop loop;
    QWidget window;
    QWidget* panel = nullptr;
};

TEST_F(WidgetTweenTargetTest, SlidesAShownWidgetAlongTheEasingToTheExactEnd) {
    window.show();
    auto target = std::make_shared<WidgetTweenTarget>(panel);
    bool completed = false;
    TweenRequest request = toY(0);
    request.onComplete = [&] { completed = true; };
    Tween::doTween(target, request);
    // Sixteen frames cover t = 0 to 15, the first still at the start. At t = 5 the curve gives
    // -480 + 240 * (2/3)^2 = -373.33, so the widget stands at -373.
    for (int t = 0; t <= 15; ++t) {
        loop.stepFrame();
        EXPECT_EQ(panel->y(), std::lround(trelix::Quad::easeInOut(t, -480, 480, 15))) << t;
        EXPECT_EQ(panel->x(), 0);
    }
    EXPECT_TRUE(completed);
    EXPECT_EQ(panel->pos(), QPoint(0, 0));
}

TEST_F(WidgetTweenTargetTest, HiddenOrDeletedWidgetsAreLeftAlone) {
    auto target = std::make_shared<WidgetTweenTarget>(panel);
    EXPECT_EQ(target->displayRoot(), nullptr); // the window was never shown
    Tween::doTween(target, toY(0));
    loop.stepFrames(20);
    EXPECT_EQ(panel->y(), -480);

    window.show();
    ASSERT_NE(target->displayRoot(), nullptr);
    auto running = Tween::doTween(target, toY(0));
    // Three frames leave the tween under way when its widget is deleted.
    loop.stepFrames(3);
    delete panel;
    panel = nullptr;
    EXPECT_FALSE(target->has("y"));
    loop.stepFrames(20); // keeps stepping without the widget and finishes
    EXPECT_FALSE(running->isTweening());
}

TEST_F(WidgetTweenTargetTest, PropertiesAndTheContainerForStageUtil) {
    WidgetTweenTarget target(panel);
    EXPECT_TRUE(target.has("x"));
    EXPECT_FALSE(target.has("alpha"));
    // Widget positions are whole pixels, so 12.6 is stored and read back as 13; the NaN below
    // leaves y at -480.
    target.set("x", 12.6);
    target.set("y", std::nan(""));
    EXPECT_EQ(panel->pos(), QPoint(13, -480));
    EXPECT_EQ(target.get("x"), 13);

    EXPECT_THROW(trelix::StageUtil::init(*target.container()), std::invalid_argument); // not shown yet
    window.show();
    trelix::StageUtil::init(*target.container());
    EXPECT_NE(trelix::StageUtil::getRootContainer(), nullptr);
    const std::string address = trelix::StageUtil::getLoadAddress();
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(address.rfind("file://", 0), 0u);
    EXPECT_NE(address.find(QCoreApplication::applicationName().toStdString()), std::string::npos);
    EXPECT_EQ(trelix::StageUtil::getStageParam("sem-parametro", trelix::Value(false)), trelix::Value(false));
}

TEST(WidgetTweenTargetParameters, LaunchParametersComeFromDoubleDashArguments) {
    // The first argument is skipped as the program's name, even in parameter form. A name without
    // "=" gets "true"; "-x", "solto" and the nameless "--=vazio" are dropped. The split is at the
    // first "=", so the storage value keeps its own.
    const QStringList args{QStringLiteral("--ignored=program"),
                           QStringLiteral("--device=tablet"),
                           QStringLiteral("--debug"),
                           QStringLiteral("-x"),
                           QStringLiteral("solto"),
                           QStringLiteral("--=vazio"),
                           QStringLiteral("--storage=/tmp/a=b")};
    const std::map<std::string, std::string> expected{
        {"device", "tablet"}, {"debug", "true"}, {"storage", "/tmp/a=b"}};
    EXPECT_EQ(WidgetTweenTarget::launchParameters(args), expected);
}

} // namespace
