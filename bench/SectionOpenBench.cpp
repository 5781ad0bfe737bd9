// Opening each section from the main menu, in the running application (offscreen, a registered
// user's normal start, the shipped content): from the tap on the menu button to the first frame
// that shows the section, the user-interface thread's own work (its processor time) in every frame
// of the menu's slide, whether the section was on screen before the slide ended, and, for the
// catalogue, the recipes and the information page, the first frame that shows the section's first
// page (a filled list, the page in the web view). Medians over several openings are printed;
// nothing is asserted.
//
// The last frame painted within a quarter of a second after the slide shows whether the section
// still draws once the menu has gone.
//
//   bench_SectionOpenBench [--openings N] [--device phone|tablet]

#include "pelmora/Pelmora.h"
#include "pelmora/control/WebView.h"
#include "pelmora/util/AppPaths.h"
#include "pelmora/views/MainButton.h"
#include "pelmora/views/MainNavi.h"
#include "pelmora/views/SectionFactory.h"
#include "pelmora/views/skins/BackgroundSkin.h"
#include "platform/FirstFrameWatch.h"
#include "platform/ListView.h"
#include "platform/Screen.h"
#include "platform/ScreenNavigator.h"
#include "platform/Stage.h"
#include "support/SectionPages.h"
#include "support/ShellHarness.h"
#include "support/ShellProcess.h"
#include "support/Spread.h"
#include "trelix/util/RunLoop.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <optional>
#include <vector>

namespace {

using bench::listShown;
using bench::runUntil;
using bench::threadCpuMs;
using bench::wallMs;
using bench::webPageShown;

using pelmora::SectionFactory;
using pelmora::SectionNames;
using Section = pelmora::Section;

// Every frame the stage paints: once each has been drawn and flushed, the moment and whether the
// section's first page was in it.
class FrameLog : public QObject {
public:
    FrameLog(QWidget* stage, std::function<bool()> pageShown)
        : stage_(stage), pageShown_(std::move(pageShown)) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~FrameLog() override { QCoreApplication::instance()->removeEventFilter(this); }

    std::vector<double> frames;
    std::optional<double> firstPage;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !pending_) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->window() == stage_) {
                pending_ = true;
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        pending_ = false;
                        frames.push_back(wallMs());
                        if (!firstPage && pageShown_ && pageShown_())
                            firstPage = frames.back();
                    },
                    Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* stage_;
    std::function<bool()> pageShown_;
    bool pending_ = false;
};

struct Opening {
    double firstFrameMs = 0;  // tap to the first frame painted after it
    double firstFrameCpu = 0; // the thread's work from the tap to that frame
    double worstFrameCpu = 0; // the most work of one frame during the slide, after the first
    double slideMs = 0;       // tap to the slide's end
    double lastFrameMs = 0;   // tap to the last frame painted up to 250 ms after the slide's end
    bool onScreenInSlide = false;
    std::optional<double> firstPageMs;
};

std::optional<Opening> open(pelmora::Pelmora& app, Section section) {
    pelmora::MainNavi* menu = app.skin()->mainNavi();
    platform::ScreenNavigator* nav = app.skin()->navigator();
    std::function<bool()> page;
    if (section == Section::Products || section == Section::Recipes)
        page = [nav] { return listShown(nav); };
    else if (section == Section::Info)
        page = webPageShown;

    // Processor time of this thread at every frame tick, from the tap on.
    std::vector<double> tickCpu;
    trelix::RunLoop& loop = trelix::RunLoop::current();
    const auto tick = loop.subscribeTick([&] { tickCpu.push_back(threadCpuMs()); });

    bool closed = false;
    double closedAt = 0;
    const auto connection = QObject::connect(menu, &pelmora::MainNavi::closed, [&] {
        closed = true;
        closedAt = wallMs();
    });
    FrameLog log(app.stage(), page);
    double firstFrameCpu = 0;
    platform::FirstFrameWatch first(app.stage(), [&](std::int64_t) { firstFrameCpu = threadCpuMs(); });
    first.arm();

    const double tapCpu = threadCpuMs();
    const double tap = wallMs();
    menu->button(section)->click();
    const bool ok = runUntil([&] { return closed && first.hasReported() && (!page || log.firstPage); });
    loop.unsubscribeTick(tick);
    QObject::disconnect(connection);
    if (!ok || log.frames.empty())
        return std::nullopt;
    runUntil([&] { return wallMs() > closedAt + 250; });

    Opening o;
    o.firstFrameMs = log.frames.front() - tap;
    o.firstFrameCpu = firstFrameCpu - tapCpu;
    for (std::size_t i = 1; i < tickCpu.size(); ++i)
        o.worstFrameCpu = std::max(o.worstFrameCpu, tickCpu[i] - tickCpu[i - 1]);
    o.slideMs = closedAt - tap;
    o.lastFrameMs = log.frames.back() - tap;
    o.onScreenInSlide = log.frames.front() <= closedAt;
    if (log.firstPage)
        o.firstPageMs = *log.firstPage - tap;

    // Back to the menu, which discards the section's screens.
    pelmora::Pelmora::toggleMainMenu();
    runUntil([&] { return !menu->isSliding() && menu->isOpen() && nav->length() == 0; });
    return o;
}

} // namespace

int main(int argc, char** argv) {
    int openings = 7;
    std::vector<std::pair<const char*, const char*>> devices = {{"phone", "phone"}, {"tablet", "tablet"}};
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--openings" && i + 1 < argc) {
            openings = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--device" && i + 1 < argc) {
            const QByteArray wanted(argv[++i]);
            std::erase_if(devices, [&](const auto& d) { return wanted != d.first; });
        } else {
            std::fprintf(stderr, "usage: %s [--openings N] [--device phone|tablet]\n", argv[0]);
            return 2;
        }
    }
    // A registered user's storage with a current working copy; nothing of the real home is touched.
    bench::ShellProcess process(argc, argv);

    const Section sections[] = {Section::Products, Section::KVS,  Section::EAT,
                                Section::Recipes,  Section::Calc, Section::Info};
    std::printf("Opening each section from the menu, offscreen, median of %d openings (the first, on a "
                "fresh process, is left out)\n",
                openings);
    std::printf("first frame: tap to the first frame showing the section; work: the interface thread's "
                "processor time\n\n");
    for (const auto& [name, device] : devices) {
        const std::unique_ptr<pelmora::Pelmora> started = bench::startApplication(device);
        if (!started)
            return 1;
        pelmora::Pelmora& app = *started;
        std::printf("%-6s %-9s %-24s %-22s %-18s %-10s %-12s %s\n", name, "section", "first frame (work)",
                    "worst slide frame work", "slide ends", "in slide", "first page", "last frame");
        for (Section section : sections) {
            std::vector<Opening> runs;
            for (int i = 0; i <= openings; ++i) {
                const std::optional<Opening> o = open(app, section);
                if (o && i > 0) // the first opening in the process also pays one-time set-up
                    runs.push_back(*o);
            }
            if (runs.empty()) {
                std::printf("%-6s %-9s did not open\n", name, qPrintable(SectionNames::pictureName(section)));
                continue;
            }
            auto pick = [&](auto field) {
                std::vector<double> v;
                for (const Opening& o : runs)
                    v.push_back(field(o));
                return bench::spreadOf(v).median;
            };
            const bool allInSlide =
                std::all_of(runs.begin(), runs.end(), [](const Opening& o) { return o.onScreenInSlide; });
            char first[64], worst[64], slide[64], page[64] = "-", last[64];
            std::snprintf(first, sizeof first, "%.1f ms (%.1f ms)",
                          pick([](const Opening& o) { return o.firstFrameMs; }),
                          pick([](const Opening& o) { return o.firstFrameCpu; }));
            std::snprintf(worst, sizeof worst, "%.1f ms",
                          pick([](const Opening& o) { return o.worstFrameCpu; }));
            std::snprintf(slide, sizeof slide, "%.1f ms", pick([](const Opening& o) { return o.slideMs; }));
            std::snprintf(last, sizeof last, "%.1f ms", pick([](const Opening& o) { return o.lastFrameMs; }));
            if (runs.front().firstPageMs)
                std::snprintf(page, sizeof page, "%.1f ms",
                              pick([](const Opening& o) { return o.firstPageMs.value_or(0.0); }));
            std::printf("%-6s %-9s %-24s %-22s %-18s %-10s %-12s %s\n", name,
                        qPrintable(SectionNames::pictureName(section)), first, worst, slide,
                        allInSlide ? "yes" : "no", page, last);
        }
        std::printf("\n");
    }
    return 0;
}
