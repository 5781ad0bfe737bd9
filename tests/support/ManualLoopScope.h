#pragma once

#include "trelix/util/ManualRunLoop.h"

namespace test {

// Makes a manual run loop current for a test and puts the previous loop back afterwards.
class ManualLoopScope {
public:
    ManualLoopScope() : previous_(trelix::RunLoop::hasCurrent() ? &trelix::RunLoop::current() : nullptr) {
        loop.install();
    }
    ~ManualLoopScope() { trelix::RunLoop::setCurrent(previous_); }
    ManualLoopScope(const ManualLoopScope&) = delete;
    ManualLoopScope& operator=(const ManualLoopScope&) = delete;

    struct Loop : trelix::ManualRunLoop {
        // Out of the live set before anything of it changes, its dispatch table included: a
        // worker may be posting to it right now.
        ~Loop() override { retire(); }
    };
    Loop loop;

private:
    trelix::RunLoop* previous_;
};

} // namespace test

namespace pelmora::test {
using ::test::ManualLoopScope;
}
namespace platform::test {
using ::test::ManualLoopScope;
}
