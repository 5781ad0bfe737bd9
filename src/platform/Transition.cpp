#include "platform/Transition.h"

namespace platform {

namespace {
bool animationsOn = true;
} // namespace

Transition::Transition(QObject* parent) : QObject(parent) {}

Transition::~Transition() {
    // A transition destroyed mid-run still lets its navigator finish the change.
    if (running_) {
        running_ = false;
        auto done = std::move(done_);
        if (done)
            done();
    }
}

void Transition::setAnimationsEnabled(bool enabled) {
    animationsOn = enabled;
}

bool Transition::animationsEnabled() {
    return animationsOn;
}

void Transition::start(const Context& context, std::function<void()> done) {
    if (running_)
        finish();
    context_ = context;
    done_ = std::move(done);
    running_ = true;
    if (!animationsOn) {
        jumpToEnd(context_);
        complete();
        return;
    }
    begin(context_);
}

void Transition::finish() {
    if (!running_)
        return;
    jumpToEnd(context_);
    complete();
}

void Transition::abandon() {
    if (!running_)
        return;
    done_ = nullptr;
    jumpToEnd(context_);
    running_ = false;
    context_ = {};
}

void Transition::complete() {
    if (!running_)
        return;
    running_ = false;
    auto done = std::move(done_);
    done_ = nullptr;
    context_ = {};
    if (done)
        done();
}

} // namespace platform
