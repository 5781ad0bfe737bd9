/*
 * Drives the start-up phases in order and tracks whether the application is in the foreground.
 * Start-up runs through start() once, with completion possibly arriving later from the event loop;
 * activation is independent of it and follows Qt's application state.
 */
#include "platform/ApplicationLifecycle.h"

#include "platform/Stage.h"

#include <QGuiApplication>
#include <QPointer>

namespace platform {

namespace {
ApplicationLifecycle* firstLifecycle = nullptr;
} // namespace

ApplicationLifecycle::ApplicationLifecycle(QObject* parent) : QObject(parent) {
    if (!firstLifecycle)
        firstLifecycle = this;
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(gui, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) { setActive(state == Qt::ApplicationActive); });
    }
}

ApplicationLifecycle::~ApplicationLifecycle() {
    if (firstLifecycle == this)
        firstLifecycle = nullptr;
}

ApplicationLifecycle* ApplicationLifecycle::instance() {
    return firstLifecycle;
}

void ApplicationLifecycle::start(Stage* stage) {
    if (phase_ != Phase::Created)
        return;
    // Each phase is set before its signal, so handlers read the phase they are in and a nested
    // start() returns at once.
    phase_ = Phase::Preinitialized;
    Q_EMIT preinitialize();
    phase_ = Phase::Initialized;
    Q_EMIT initialize();
    // Without a stage there is nothing to wait for, and completion follows directly.
    if (!stage) {
        complete();
        return;
    }
    // Completion waits for the stage to be on screen, then for the event loop to settle its first
    // layout, so handlers see real sizes.
    auto finish = [this] {
        QMetaObject::invokeMethod(
            this, [this] { complete(); }, Qt::QueuedConnection);
    };
    if (stage->hasBeenShown())
        finish();
    else
        connect(stage, &Stage::firstShown, this, finish, Qt::SingleShotConnection);
}

void ApplicationLifecycle::complete() {
    if (phase_ == Phase::Complete)
        return;
    phase_ = Phase::Complete;
    Q_EMIT applicationComplete();
}

void ApplicationLifecycle::setActive(bool active) {
    // The state begins as active, so the first signal can only be a deactivation.
    if (active == active_)
        return;
    active_ = active;
    if (active)
        Q_EMIT activate();
    else
        Q_EMIT deactivate();
}

} // namespace platform
