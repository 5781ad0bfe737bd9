/*
 * Runs one screen change at a time: start() stores the context and the callback, then the subclass
 * either animates from begin() or jumps to the end, and complete() clears the run and calls back.
 * finish() takes the same way out early, while abandon() drops the callback.
 */
#include "platform/Transition.h"

#include "platform/ActionBar.h"

namespace platform {

namespace {
bool animationsOn = true;
} // namespace

Transition::Transition(QObject* parent) : QObject(parent) {}

Transition::~Transition() {
    // A transition destroyed mid-run still lets its navigator finish the change.
    if (running_) {
        // The derived part is already destroyed here, so jumpToEnd() cannot be called; only the
        // callback runs.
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
    // Stored only after an earlier run has finished, because complete() clears these same members.
    keep(context);
    done_ = std::move(done);
    running_ = true;
    if (!animationsOn) {
        jumpToEnd(context);
        complete();
        return;
    }
    begin(context);
}

void Transition::finish() {
    if (!running_)
        return;
    // Rebuilt from the guarded pointers, so a screen deleted during the run arrives as nullptr.
    jumpToEnd(context());
    complete();
}

Transition::Context Transition::context() const {
    Context c;
    c.area = area_.data();
    c.from = from_.data();
    c.to = to_.data();
    c.actionBar = qobject_cast<ActionBar*>(actionBar_.data());
    c.direction = direction_;
    return c;
}

void Transition::keep(const Context& c) {
    area_ = c.area;
    from_ = c.from;
    to_ = c.to;
    actionBar_ = c.actionBar;
    direction_ = c.direction;
}

void Transition::forget() {
    keep(Context{});
}

void Transition::abandon() {
    if (!running_)
        return;
    // Dropped before the jump, so a complete() called from inside jumpToEnd() has nothing to call.
    done_ = nullptr;
    jumpToEnd(context());
    running_ = false;
    forget();
}

void Transition::complete() {
    if (!running_)
        return;
    // The run is cleared before the callback, which may then start the next one on this object; a
    // second complete() returns at once.
    running_ = false;
    auto done = std::move(done_);
    done_ = nullptr;
    forget();
    if (done)
        done();
}

} // namespace platform
