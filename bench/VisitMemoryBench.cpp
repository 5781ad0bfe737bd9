// The heap that each visit of a section leaves behind: the running application (offscreen, a
// registered user's normal start, the shipped content) opens a section from the main menu, waits
// for its first page, presses the section's menu button as a finger does and is back at the menu;
// the heap in use is read after every visit. The growth per visit after the first ten is printed
// for the catalogue, the recipes and the information page beside the calculator's, which keeps
// nothing from one visit to the next. Virtual frames and timers run as fast as the work allows;
// nothing is asserted.
//
//   bench_VisitMemoryBench [--visits N] [--device phone|tablet] [--section Products|Recipes|Info]

#include "pelmora/Pelmora.h"
#include "pelmora/control/WebView.h"
#include "pelmora/util/AppPaths.h"
#include "pelmora/util/MobileUtil.h"
#include "pelmora/views/MainButton.h"
#include "pelmora/views/MainNavi.h"
#include "pelmora/views/SectionFactory.h"
#include "pelmora/views/skins/BackgroundSkin.h"
#include "platform/ListView.h"
#include "platform/Screen.h"
#include "platform/ScreenNavigator.h"
#include "platform/Stage.h"
#include "support/SectionPages.h"
#include "support/ShellHarness.h"
#include "trelix/util/ManualRunLoop.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QPixmapCache>
#include <QTemporaryDir>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <optional>
#include <vector>

namespace {

using bench::listShown;
using bench::webPageShown;

using pelmora::SectionFactory;
using pelmora::SectionNames;
using Section = pelmora::Section;

// Bytes of the heap in use: small chunks and the large ones that malloc maps on their own.
double heapKiB() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / 1024.0;
}

// Runs virtual frames (16 ms each), their timers and Qt's events until `done`, or a real time limit.
bool pump(trelix::ManualRunLoop& loop, const std::function<bool()>& done, int limitMs = 20000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > limitMs)
            return false;
        loop.advance(16);
        loop.stepFrame();
        QCoreApplication::processEvents();
    }
    return true;
}

QToolButton* shownMenuButton(QWidget* stage) {
    for (QToolButton* button : stage->findChildren<QToolButton*>(QStringLiteral("btnMenu")))
        if (button->isVisible())
            return button;
    return nullptr;
}

// A press and a release in the middle of the button, each followed by the frame it brings.
void tap(trelix::ManualRunLoop& loop, QWidget* button) {
    const QPointF at = QRectF(button->rect()).center();
    const QPointF global = button->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(button, &press);
    pump(loop, [] { return true; });
    loop.stepFrame();
    QCoreApplication::processEvents();
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(button, &release);
}

// One visit: in from the menu, the first page, out through the section's menu button.
bool visit(trelix::ManualRunLoop& loop, pelmora::Pelmora& app, Section section) {
    pelmora::MainNavi* menu = app.skin()->mainNavi();
    platform::ScreenNavigator* nav = app.skin()->navigator();
    menu->button(section)->click();
    std::function<bool()> page = [] { return true; };
    if (section == Section::Products || section == Section::Recipes)
        page = [nav] { return listShown(nav); };
    else if (section == Section::Info)
        page = webPageShown;
    QToolButton* button = nullptr;
    if (!pump(loop, [&] {
            if (menu->isSliding() || menu->isOpen() || !page())
                return false;
            button = shownMenuButton(app.stage());
            return button != nullptr;
        }))
        return false;
    tap(loop, button);
    const bool back = pump(loop, [&] { return !menu->isSliding() && menu->isOpen() && nav->length() == 0; });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return back;
}

struct Growth {
    double afterTenKiB = 0;
    double lastKiB = 0;
    double perVisitKiB = 0;
    int visits = 0;
};

std::optional<Growth> measure(trelix::ManualRunLoop& loop, pelmora::Pelmora& app, Section section,
                              int visits) {
    // Each section starts with an empty pixmap cache, so an earlier one cannot have filled it.
    QPixmapCache::clear();
    std::vector<double> heap;
    for (int i = 0; i < visits; ++i) {
        if (!visit(loop, app, section))
            return std::nullopt;
        heap.push_back(heapKiB());
    }
    Growth g;
    g.visits = visits;
    const std::size_t from = std::min<std::size_t>(9, heap.size() - 1);
    g.afterTenKiB = heap[from];
    g.lastKiB = heap.back();
    const double span = static_cast<double>(heap.size() - 1 - from);
    g.perVisitKiB = span > 0 ? (g.lastKiB - g.afterTenKiB) / span : 0.0;
    return g;
}

} // namespace

int main(int argc, char** argv) {
    int visits = 600;
    std::vector<const char*> devices = {"phone", "tablet"};
    QByteArray only;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--visits" && i + 1 < argc) {
            visits = std::max(11, std::atoi(argv[++i]));
        } else if (arg == "--device" && i + 1 < argc) {
            const QByteArray wanted(argv[++i]);
            std::erase_if(devices, [&](const char* d) { return wanted != d; });
        } else if (arg == "--section" && i + 1 < argc) {
            only = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s [--visits N] [--device phone|tablet] [--section NAME]\n",
                         argv[0]);
            return 2;
        }
    }
    QTemporaryDir root;
    bench::isolateHome(root);
    QApplication qapp(argc, argv);
    trelix::ManualRunLoop loop;
    loop.install();
    bench::useRegisteredUserStorage(root);

    const Section baseline = Section::Calc;
    const Section sections[] = {Section::Products, Section::Recipes, Section::Info, baseline};
    std::printf("Heap in use after each visit of a section, offscreen, %d visits a section; growth per "
                "visit after the first ten (the calculator is the baseline)\n\n",
                visits);
    int failed = 0;
    for (const char* device : devices) {
        pelmora::MobileUtil::instance().resetForTests();
        pelmora::Pelmora app;
        bench::emulateDevice(app, device);
        app.start();
        if (!pump(loop, [&] { return pelmora::Pelmora::instance == &app && app.stage()->hasBeenShown(); }))
            return 1;
        pump(loop, [&] { return app.skin()->mainNavi()->isOpen() && !app.skin()->mainNavi()->isSliding(); });
        std::printf("%-6s %-12s %-16s %-16s %s\n", device, "section", "after 10 (KiB)", "at the end (KiB)",
                    "per visit after the first ten");
        double baselinePerVisit = 0;
        std::vector<std::pair<Section, Growth>> rows;
        for (Section section : sections) {
            if (!only.isEmpty() && section != baseline && SectionNames::pictureName(section).toUtf8() != only)
                continue;
            const std::optional<Growth> g = measure(loop, app, section, visits);
            if (!g) {
                ++failed;
                std::printf("%-6s %-12s did not complete its visits\n", device,
                            qPrintable(SectionNames::pictureName(section)));
                continue;
            }
            if (section == baseline)
                baselinePerVisit = g->perVisitKiB;
            rows.emplace_back(section, *g);
        }
        for (const auto& [section, g] : rows)
            std::printf("%-6s %-12s %-16.0f %-16.0f %+.2f KiB%s\n", device,
                        qPrintable(SectionNames::pictureName(section)), g.afterTenKiB, g.lastKiB,
                        g.perVisitKiB, section == baseline ? " (baseline)" : "");
        std::printf("%-6s baseline per visit %+.2f KiB\n\n", device, baselinePerVisit);
    }
    trelix::RunLoop::setCurrent(nullptr);
    return failed ? 1 : 0;
}
