// Cost of the tween engine per display frame, and of the easing equations themselves.
#include "trelix/math/Elastic.h"
#include "trelix/math/Quad.h"
#include "trelix/tween/Tween.h"
#include "trelix/util/ManualRunLoop.h"

#include <benchmark/benchmark.h>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The least a container can be: no root above it, an empty address and no parameters. Each Point
// owns one, so its displayRoot() has an object to return.
class Root : public trelix::StageUtil::Container {
public:
    std::shared_ptr<const Container> displayRoot() const override { return nullptr; }
    std::string loadAddress() const override { return {}; }
    std::map<std::string, std::string> parameters() const override { return {}; }
};

class Point : public trelix::TweenTarget {
public:
    bool has(const std::string& p) const override { return p == "x" || p == "y"; }
    double get(const std::string& p) const override { return p == "x" ? x : y; }
    // Any name but "x" reaches y, in get() as well, so has() is what tells a caller which names
    // are valid.
    void set(const std::string& p, double v) override { (p == "x" ? x : y) = v; }
    bool isDisplayElement() const override { return true; }
    std::shared_ptr<const trelix::StageUtil::Container> displayRoot() const override { return root; }

    double x = 0, y = 0;
    std::shared_ptr<const trelix::StageUtil::Container> root = std::make_shared<Root>();
};

// One frame with `range(0)` tweens of two properties each running (restarted when they end).
void BM_FrameWithRunningTweens(benchmark::State& state) {
    trelix::ManualRunLoop loop;
    loop.install();
    std::vector<std::shared_ptr<Point>> points;
    std::vector<std::shared_ptr<trelix::Tween>> tweens;
    trelix::TweenRequest request;
    request.properties.set("x", 300.0);
    request.properties.set("y", -200.0);
    request.velocity = std::numeric_limits<std::int32_t>::max(); // never ends during the measurement
    for (int i = 0; i < state.range(0); ++i) {
        points.push_back(std::make_shared<Point>());
        tweens.push_back(std::make_shared<trelix::Tween>(points.back()));
        tweens.back()->startTransition(request);
    }
    for (auto _ : state) {
        // One iteration is one display frame: with an argument of 100 it steps 100 tweens, thus
        // 200 properties.
        loop.stepFrame();
        // front() needs at least one point, which the registered arguments 1, 10 and 100 give.
        benchmark::DoNotOptimize(points.front()->x);
    }
    // Taken before the tweens are stopped, so that it reflects the running state.
    state.counters["subscribers"] = static_cast<double>(loop.tickSubscribers());
    // An item is one tween in one frame, not one property: 1000 iterations with 10 tweens make
    // 10000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    for (auto& t : tweens)
        t->stopAllTransitions();
    // Runs work still posted while the loop, the tweens and their points exist.
    loop.runPosted();
}
BENCHMARK(BM_FrameWithRunningTweens)->Arg(1)->Arg(10)->Arg(100);

void BM_QuadEaseInOut(benchmark::State& state) {
    double t = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(trelix::Quad::easeInOut(t, 0, 480, 15));
        // Sweeps t through the 16 values 0 to 15, then back to 0, so both halves of the curve are
        // timed.
        t = t >= 15 ? 0 : t + 1;
    }
}
BENCHMARK(BM_QuadEaseInOut);

void BM_ElasticEaseInOut(benchmark::State& state) {
    double t = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(trelix::Elastic::easeInOut(t, 0, 480, 15));
        t = t >= 15 ? 0 : t + 1;
    }
}
BENCHMARK(BM_ElasticEaseInOut);

} // namespace

BENCHMARK_MAIN();
