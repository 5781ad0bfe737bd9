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
#include "platform/ScreenNavigator.h"
#include "platform/Stage.h"
#include "platform/TabBar.h"
#include "support/ShellHarness.h"
#include "support/ShellProcess.h"
#include "support/Spread.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

using bench::runUntil;
using bench::threadCpuMs;
using bench::wallMs;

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
    bench::ShellProcess process(argc, argv);
    const std::unique_ptr<pelmora::Pelmora> started = bench::startApplication(device);
    if (!started)
        return 1;
    pelmora::Pelmora& app = *started;
    pelmora::MainNavi* menu = app.skin()->mainNavi();
    menu->button(pelmora::Section::Calc)->click();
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
                calc->showPicker(pelmora::CalcScreen::Picker::Products, anchor);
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
                    bench::show(bench::spreadOf(wall), " ms").c_str(),
                    bench::show(bench::spreadOf(cpu), " ms").c_str(), bench::spreadOf(paints).median);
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
                    bench::show(bench::spreadOf(wallRatio), "x").c_str(),
                    bench::show(bench::spreadOf(cpuRatio), "x").c_str());
    }
    return 0;
}
