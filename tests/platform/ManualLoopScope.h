#pragma once

#include "trelix/util/ManualRunLoop.h"

namespace platform::test {

// Makes a manual run loop current for one test and puts the previous loop back afterwards.
class ManualLoopScope {
public:
    ManualLoopScope() : previous_(trelix::RunLoop::hasCurrent() ? &trelix::RunLoop::current() : nullptr) {
        loop_.install();
    }
    ~ManualLoopScope() { trelix::RunLoop::setCurrent(previous_); }
    ManualLoopScope(const ManualLoopScope&) = delete;
    ManualLoopScope& operator=(const ManualLoopScope&) = delete;

    trelix::ManualRunLoop& loop() { return loop_; }

private:
    trelix::ManualRunLoop loop_;
    trelix::RunLoop* previous_;
};

} // namespace platform::test
