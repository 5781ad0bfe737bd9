// The deferred follow of a desktop window's form factor: one trade once the queue has run, and none
// where the layout is to stay (an emulated device, a widget outside the stage, nothing built, a
// change undone before the trade).
#include "pelmora/views/components/FormFactorFollow.h"

#include "pelmora/util/MobileUtil.h"
#include "platform/Stage.h"
#include "support/ManualLoopScope.h"

#include <QCoreApplication>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

using pelmora::FormFactorFollow;
using pelmora::MobileUtil;

namespace {

// A desktop window's measurement, of the phone's form factor or the tablet's.
void measure(bool phone) {
    MobileUtil::Screen screen;
    screen.resolution = QSize(1920, 1080);
    screen.dpi = 96.0;
    screen.stage = phone ? QSize(480, 800) : QSize(1280, 800);
    screen.fullScreen = screen.stage;
    screen.desktopWindow = true;
    MobileUtil::instance().measure(screen);
}

struct Case {
    const char* name;
    bool emulated; // the stage emulates a device
    bool inStage;  // the widget is the stage's content
    bool built;    // the widget shows a layout
    bool undone;   // the window is back to a tablet's before the queued call
    int trades;
};

const Case cases[] = {
    {"a desktop window's change", false, true, true, false, 1},
    {"a change undone before the queue runs", false, true, true, true, 0},
    {"an emulated device", true, true, true, false, 0},
    {"a widget outside the stage", false, false, true, false, 0},
    {"nothing built yet", false, true, false, false, 0},
};

TEST(FormFactorFollow, TradesOnceAfterTheResizeAndOnlyWhereTheLayoutFollows) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pelmora::test::ManualLoopScope scope;
        MobileUtil::instance().resetForTests();
        auto stage = std::make_unique<platform::Stage>();
        if (c.emulated)
            stage->setEmulatedScreen(QSize(1280, 800), 160.0);
        auto* owner = new QWidget;
        std::unique_ptr<QWidget> outside;
        if (c.inStage)
            stage->setContent(owner);
        else
            outside.reset(owner);
        measure(false);
        bool shownPhone = false;
        int trades = 0;
        FormFactorFollow follow(
            owner,
            [&]() -> std::optional<bool> { return c.built ? std::optional<bool>(shownPhone) : std::nullopt; },
            [&] {
                ++trades;
                shownPhone = MobileUtil::isPhone();
            });

        measure(true);
        follow.changed();
        follow.changed(); // a second notice before the trade: still one trade
        EXPECT_EQ(trades, 0) << "traded before the resize had run its course";
        if (c.undone) {
            measure(false);
            follow.changed();
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(trades, c.trades);

        // Once traded, the same form factor again trades nothing.
        follow.changed();
        QCoreApplication::processEvents();
        EXPECT_EQ(trades, c.trades);
        MobileUtil::instance().resetForTests();
    }
}

} // namespace
