// Opening and closing the calculator's product picker (all products, as in the shipped content) in
// the running application, offscreen, beside a QComboBox popup of the same rows on the same screen:
// the tap on the picker's button, or the combo box's showPopup(), and Escape, each to the moment
// the event loop has nothing left to do (the frame painted and handed over). Wall time and the
// interface thread's processor time are printed for both, in interleaved rounds, with their ratios;
// nothing is asserted.
//
//   bench_PickerBench [--rounds N] [--rows N] [--device phone|tablet]
//
// The shipped content's list is made up to --rows rows (31 by default) with renamed copies of its
// products, so the figure does not depend on the content's version.

#include "pelmora/Pelmora.h"
#include "pelmora/util/AppPaths.h"
#include "pelmora/util/MobileUtil.h"
#include "pelmora/views/Calc.h"
#include "pelmora/views/MainButton.h"
#include "pelmora/views/MainNavi.h"
#include "pelmora/views/SectionFactory.h"
#include "pelmora/views/calc/CalcScreen.h"
#include "pelmora/views/calc/CalcSkin.h"
#include "pelmora/views/calc/CalcStep3.h"
#include "pelmora/views/components/DropDownButton.h"
#include "pelmora/views/popups/PopCallout.h"
#include "pelmora/views/popups/ScreenPicker.h"
#include "pelmora/views/skins/BackgroundSkin.h"
#include "platform/FirstFrameWatch.h"
#include "platform/ItemRenderer.h"
#include "platform/ListView.h"
#include "platform/QtRunLoop.h"
#include "platform/ScreenNavigator.h"
#include "platform/Stage.h"
#include "platform/TabBar.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double wallMs() {
    return static_cast<double>(platform::FirstFrameWatch::monotonicNs()) / 1e6;
}

bool runUntil(const std::function<bool()>& done, int limitMs = 8000) {
    if (done())
        return true;
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    bool ok = true;
    QTimer check;
    check.setTimerType(Qt::PreciseTimer);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done()) {
            loop.quit();
        } else if (clock.elapsed() > limitMs) {
            ok = false;
            loop.quit();
        }
    });
    check.start(4);
    loop.exec();
    return ok;
}

// Counts the paints of every widget, so that a measured step is known to have drawn its frame.
class PaintCount : public QObject {
public:
    PaintCount() { QCoreApplication::instance()->installEventFilter(this); }
    ~PaintCount() override { QCoreApplication::instance()->removeEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

struct Sample {
    double wall = 0;
    double cpu = 0;
    int paints = 0;
};

// Runs `action`, then the event loop's pending work (window events, posted events, the repaint
// and its hand-over) until nothing is left.
Sample measure(const std::function<void()>& action) {
    PaintCount count;
    const double cpu = threadCpuMs();
    const double wall = wallMs();
    action();
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    return {wallMs() - wall, threadCpuMs() - cpu, count.paints};
}

void escapeTo(QWidget* target) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

struct Spread {
    double median = 0, min = 0, max = 0;
};

Spread spreadOf(std::vector<double> v) {
    if (v.empty())
        return {};
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return {n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0, v.front(), v.back()};
}

std::string show(const Spread& s, const char* unit) {
    char text[96];
    std::snprintf(text, sizeof text, "%.2f%s (%.2f-%.2f)", s.median, unit, s.min, s.max);
    return text;
}

} // namespace

int main(int argc, char** argv) {
    int rounds = 41;
    int rowCount = 31;
    QByteArray device = "tablet";
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--rounds" && i + 1 < argc) {
            rounds = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--rows" && i + 1 < argc) {
            rowCount = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--device" && i + 1 < argc) {
            device = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s [--rounds N] [--rows N] [--device phone|tablet]\n", argv[0]);
            return 2;
        }
    }
    QTemporaryDir root;
    for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(var, root.filePath(QString::fromLatin1(var)).toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    platform::QtRunLoop runLoop;
    trelix::RunLoop::setCurrent(&runLoop);
    pelmora::AppPaths::setAppDir(QStringLiteral(PELMORA_BUILD_DIR));
    const QString storage = root.filePath(QStringLiteral("storage"));
    QDir().mkpath(storage);
    pelmora::AppPaths::setStorageDir(storage);
    QFile::copy(pelmora::Pelmora::shippedDatabasePath(), pelmora::Pelmora::workingCopyPath());
    QFile settings(pelmora::Pelmora::settingsPath());
    if (settings.open(QIODevice::WriteOnly))
        settings.write("[General]\nisVersion13=true\n");
    settings.close();
    QFile(pelmora::Pelmora::markerPath()).open(QIODevice::WriteOnly);

    const bool phone = device == "phone";
    pelmora::MobileUtil::instance().resetForTests();
    pelmora::Pelmora app;
    app.stage()->setEmulatedScreen(phone ? QSize(480, 800) : QSize(1280, 800), phone ? 240.0 : 160.0);
    app.start();
    if (!runUntil([&] { return pelmora::Pelmora::instance == &app && app.stage()->hasBeenShown(); }))
        return 1;
    runUntil([] { return false; }, 300);
    pelmora::MainNavi* menu = app.skin()->mainNavi();
    menu->button(pelmora::SectionFactory::Section::Calc)->click();
    auto* calc = qobject_cast<pelmora::CalcScreen*>(app.skin()->navigator()->activeScreen());
    if (!calc || !runUntil([&] {
            const auto& all = pelmora::Calc::shared().allProducts;
            return !menu->isSliding() && !menu->isOpen() && all && !all->empty();
        })) {
        std::fprintf(stderr, "the calculator or its products did not arrive\n");
        return 1;
    }
    // The calculator's list made up to the rows wanted, handed over as its query would.
    const pelmora::DatabaseRows shipped = *pelmora::Calc::shared().allProducts;
    trelix::List rows;
    for (std::size_t i = 0; rows.size() < static_cast<std::size_t>(rowCount); ++i) {
        trelix::Object copy = shipped[i % shipped.size()];
        if (i >= shipped.size())
            copy.set("label", trelix::Value(copy.get("label").toText() + " " +
                                            std::to_string(1 + i / shipped.size())));
        rows.push_back(trelix::Value(copy));
    }
    calc->calc()->onLoadedAllProducts(trelix::Value(rows));
    pelmora::CalcStep3* step3 = calc->skin()->calcStep3();
    step3->formula()->tabButton(1)->click(); // "Todos os produtos"
    runUntil([] { return false; }, 200);
    pelmora::DropDownButton* anchor = step3->btnProducts();
    pelmora::PopCallout* callout = calc->picker().callout();

    // The same rows in a combo box over the same screen, showing as many rows at a time.
    QStringList labels;
    for (const trelix::Object& row : *pelmora::Calc::shared().allProducts)
        labels << QString::fromStdString(row.get("label").toText());
    auto* combo = new QComboBox(calc);
    combo->addItems(labels);
    combo->setMaxVisibleItems(pelmora::PopCallout::visibleRows);
    combo->setGeometry(
        QRect(anchor->mapTo(calc, QPoint(0, 0)), anchor->size()).translated(0, anchor->height() * 2));
    combo->show();
    runUntil([] { return false; }, 200);

    enum { PickerOpen, PickerClose, ComboOpen, ComboClose, Kinds };
    std::vector<Sample> samples[Kinds];
    int failed = 0;
    auto picker = [&] {
        // The button's tap, or, while the calculator has not enabled it yet, what the tap calls.
        const Sample open = measure([&] {
            if (anchor->isEnabled())
                anchor->click();
            else
                calc->showProducts(anchor);
        });
        const bool opened = callout->isOpen();
        QWidget* focus = QApplication::focusWidget();
        const Sample close = measure([&] { escapeTo(focus ? focus : callout->list()); });
        if (!opened || callout->isOpen()) {
            ++failed;
            callout->close(false);
            return;
        }
        samples[PickerOpen].push_back(open);
        samples[PickerClose].push_back(close);
    };
    auto comboBox = [&] {
        const Sample open = measure([&] { combo->showPopup(); });
        const bool opened = combo->view()->isVisible();
        const Sample close = measure([&] { escapeTo(combo->view()); });
        if (!opened || combo->view()->isVisible()) {
            ++failed;
            combo->hidePopup();
            return;
        }
        samples[ComboOpen].push_back(open);
        samples[ComboClose].push_back(close);
    };
    for (int round = -2; round < rounds; ++round) { // two rounds warm up
        const std::size_t before[Kinds] = {samples[0].size(), samples[1].size(), samples[2].size(),
                                           samples[3].size()};
        if (round % 2 == 0) {
            picker();
            comboBox();
        } else {
            comboBox();
            picker();
        }
        if (round < 0)
            for (int k = 0; k < Kinds; ++k)
                samples[k].resize(before[k]);
    }

    const char* names[Kinds] = {"product picker, open", "product picker, Escape", "combo box popup, open",
                                "combo box popup, Escape"};
    std::printf("The product picker (%d rows) against a QComboBox popup of the same rows, %s, offscreen, %d "
                "interleaved rounds%s\n",
                static_cast<int>(labels.size()), device.constData(), rounds,
                failed ? " (some rounds failed and are left out)" : "");
    std::printf("figures: median (min-max); a step ends when the event loop has nothing left to do\n\n");
    for (int k = 0; k < Kinds; ++k) {
        std::vector<double> wall, cpu, paints;
        for (const Sample& s : samples[k]) {
            wall.push_back(s.wall);
            cpu.push_back(s.cpu);
            paints.push_back(s.paints);
        }
        std::printf("%-26s wall %-26s work %-26s widgets painted %.0f\n", names[k],
                    show(spreadOf(wall), " ms").c_str(), show(spreadOf(cpu), " ms").c_str(),
                    spreadOf(paints).median);
    }
    std::printf("\n");
    const std::size_t n = std::min(samples[PickerOpen].size(), samples[ComboOpen].size());
    for (int step = 0; step < 2; ++step) {
        std::vector<double> wallRatio, cpuRatio;
        for (std::size_t i = 0; i < n; ++i) {
            const Sample& ours = samples[step == 0 ? PickerOpen : PickerClose][i];
            const Sample& theirs = samples[step == 0 ? ComboOpen : ComboClose][i];
            wallRatio.push_back(ours.wall / theirs.wall);
            cpuRatio.push_back(ours.cpu / theirs.cpu);
        }
        std::printf("%-26s picker / combo box: wall %-22s work %s\n", step == 0 ? "open" : "Escape",
                    show(spreadOf(wallRatio), "x").c_str(), show(spreadOf(cpuRatio), "x").c_str());
    }
    trelix::RunLoop::setCurrent(nullptr);
    return 0;
}
