// Time from the menu's calculator button to the calculator's first frame, against the menu's own
// first frame, on an emulated phone and tablet (offscreen). Both are read from the same clock in
// one run and printed with their ratio; the medians of several openings are reported.
#include "pelmora/AppServices.h"
#include "pelmora/model/Collections.h"
#include "pelmora/util/AppPaths.h"
#include "pelmora/util/MobileUtil.h"
#include "pelmora/views/MainButton.h"
#include "pelmora/views/MainNavi.h"
#include "pelmora/views/SectionFactory.h"
#include "pelmora/views/skins/BackgroundSkin.h"
#include "platform/FirstFrameWatch.h"
#include "platform/QtRunLoop.h"
#include "platform/ScreenNavigator.h"
#include "platform/Stage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Runs the event loop until `done` or the time limit; false on the limit.
bool runUntil(const std::function<bool()>& done, int limitMs = 5000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > limitMs)
            return false;
        // Without WaitForMoreEvents this returns as soon as nothing is pending, so the loop polls;
        // the 5 ms cap keeps a steady stream of events from delaying the next look at the
        // condition.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Sorts its own copy, so the caller's order stays. An even count gives the upper of the two middle
// values: 1, 2, 3, 4 yields 3. For 15 openings it is the eighth smallest.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

struct Figures {
    double menuMs = 0;
    double calcMs = 0;
};

Figures measure(QSize pixels, double dpi, int openings) {
    using namespace pelmora;
    MobileUtil::instance().resetForTests();
    const AppServices services; // outlives the stage's screens
    platform::Stage stage;
    stage.setEmulatedScreen(pixels, dpi);
    std::int64_t frameNs = 0;
    platform::FirstFrameWatch watch(&stage, [&](std::int64_t ns) { frameNs = ns; });

    watch.arm();
    const std::int64_t start = platform::FirstFrameWatch::monotonicNs();
    auto* skin = new BackgroundSkin(services);
    stage.setContent(skin);
    stage.show();
    MobileUtil::instance().attachStage(&stage);
    skin->mainNavi()->setWebViewUnloader([] {});
    skin->mainNavi()->setBeforeHide([] {});
    skin->mainNavi()->setToggleAction([skin] { skin->toggleMainMenu(); });
    Figures out;
    if (!runUntil([&] { return frameNs != 0; }))
        return out;
    out.menuMs = static_cast<double>(frameNs - start) / 1e6;

    std::vector<double> opens;
    for (int i = 0; i < openings; ++i) {
        frameNs = 0;
        platform::FirstFrameWatch calcWatch(&stage, [&](std::int64_t ns) { frameNs = ns; });
        calcWatch.arm();
        const std::int64_t tap = platform::FirstFrameWatch::monotonicNs();
        skin->mainNavi()->button(pelmora::Section::Calc)->click();
        if (!runUntil([&] { return frameNs != 0; }))
            break;
        opens.push_back(static_cast<double>(frameNs - tap) / 1e6);
        runUntil([&] { return !skin->mainNavi()->isSliding(); });
        skin->toggleMainMenu(); // back to the menu, which discards the screen
        runUntil([&] { return !skin->mainNavi()->isSliding() && skin->navigator()->length() == 0; });
    }
    out.calcMs = median(opens);
    return out;
}

} // namespace

int main(int argc, char** argv) {
    // Must precede QApplication, whose constructor picks the platform plugin; a value set by the
    // caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::QtRunLoop runLoop;
    trelix::RunLoop::setCurrent(&runLoop);
    pelmora::AppPaths::setAppDir(QStringLiteral(PELMORA_BUILD_DIR));
    pelmora::Collections::build();
    const int openings = 15;
    struct Device {
        const char* name;
        QSize pixels;
        double dpi;
    };
    for (const Device& d :
         {Device{"phone", QSize(480, 800), 240.0}, Device{"tablet", QSize(1280, 800), 160.0}}) {
        const Figures f = measure(d.pixels, d.dpi, openings);
        std::printf(
            "%-7s menu first frame %7.1f ms   calculator first frame after the tap %7.1f ms (median of %d)"
            "   ratio %.2f\n",
            d.name, f.menuMs, f.calcMs, openings, f.menuMs > 0 ? f.calcMs / f.menuMs : 0.0);
    }
    // The loop is a local of main, so the pointer to it is cleared before it is destroyed.
    trelix::RunLoop::setCurrent(nullptr);
    return 0;
}
