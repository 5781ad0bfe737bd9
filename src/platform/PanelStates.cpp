/*
 * Shows and hides a panel's widgets to suit its current state, at once or through an opacity fade.
 * A widget is wanted when its names hold the current state or one of that state's groups, and both
 * ways of switching decide by that test. With a fade, setCurrentState leads to startFade, which
 * subscribes to the run loop's tick; stepFade moves the opacities, and finishFade returns the
 * subscription, drops the effects and applies plain visibility. A nonzero tick_ marks a running
 * fade.
 */
#include "platform/PanelStates.h"

#include "trelix/util/RunLoop.h"

#include <QGraphicsOpacityEffect>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

namespace platform {

PanelStates::PanelStates(QWidget* panel) : QObject(panel) {}

PanelStates::~PanelStates() {
    // The tick callback captures this, so the subscription must be given back before the object
    // goes.
    if (tick_ != 0 && tickLoop_)
        tickLoop_->unsubscribeTick(tick_);
    tick_ = 0;
}

void PanelStates::addState(const QString& name, const QStringList& groups) {
    if (name.isEmpty())
        return;
    auto it = std::find_if(states_.begin(), states_.end(), [&](const State& s) { return s.name == name; });
    if (it != states_.end()) {
        // A state declared again keeps its place, so states() lists names in the order of first
        // declaration.
        it->groups = groups;
    } else {
        states_.push_back({name, groups});
        if (current_.isEmpty())
            current_ = name;
    }
    // The current state may have just been set or given other groups, and either can change which
    // widgets are wanted.
    applyAtOnce();
}

bool PanelStates::hasState(const QString& name) const {
    return std::any_of(states_.begin(), states_.end(), [&](const State& s) { return s.name == name; });
}

QStringList PanelStates::states() const {
    QStringList names;
    for (const State& s : states_)
        names.append(s.name);
    return names;
}

QStringList PanelStates::groupsOf(const QString& state) const {
    for (const State& s : states_) {
        if (s.name == state)
            return s.groups;
    }
    return {};
}

bool PanelStates::setCurrentState(const QString& name) {
    if (!hasState(name))
        return false;
    if (name == current_)
        return true;
    // Settles the old fade while current_ still names its state. startFade then reads final shown
    // flags and does not overwrite a live tick_.
    finishFade();
    const QString previous = current_;
    current_ = name;
    if (fadeFrames_ > 0 && trelix::RunLoop::hasCurrent())
        startFade();
    else
        applyAtOnce();
    // With a fade this goes out when the fade has only begun; listeners that need the settled
    // widgets wait for fadeFinished.
    Q_EMIT stateChanged(current_, previous);
    return true;
}

bool PanelStates::isInStateGroup(const QString& group) const {
    return !group.isEmpty() && groupsOf(current_).contains(group);
}

void PanelStates::showOnlyIn(QWidget* widget, const QStringList& names) {
    if (!widget)
        return;
    auto it =
        std::find_if(members_.begin(), members_.end(), [&](const Member& m) { return m.widget == widget; });
    // One entry per widget: two with different names would fight over its visibility in
    // applyAtOnce.
    if (it == members_.end()) {
        members_.push_back({widget, names});
        it = std::prev(members_.end());
    } else {
        it->names = names;
    }
    widget->setVisible(wanted(*it));
}

// State and group names are matched in the same list, so a widget given "edit" shows in a state
// called "edit" and in every state of a group "edit".
bool PanelStates::wanted(const Member& member) const {
    if (member.names.contains(current_))
        return true;
    const QStringList groups = groupsOf(current_);
    return std::any_of(groups.begin(), groups.end(),
                       [&](const QString& g) { return member.names.contains(g); });
}

bool PanelStates::isShownNow(const QWidget* widget) const {
    for (const Member& m : members_) {
        if (m.widget == widget)
            return wanted(m);
    }
    return true;
}

void PanelStates::setFadeFrames(int frames) {
    // stepFade reads this at each tick, so a change acts on a running fade: at frame 3 of 10,
    // setting 4 makes the next tick 4/4 and ends it.
    fadeFrames_ = std::max(0, frames);
}

void PanelStates::applyAtOnce() {
    for (const Member& m : members_) {
        if (m.widget)
            m.widget->setVisible(wanted(m));
    }
}

namespace {
// The nearest ancestor of widget in the list, or null.
QWidget* ancestorAmong(const QWidget* widget, const std::vector<std::pair<QWidget*, bool>>& list) {
    for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        for (const auto& [w, in] : list) {
            if (w == up)
                return up;
        }
    }
    return nullptr;
}

bool carriesEffectAboveOrBelow(const QWidget* widget) {
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (up->graphicsEffect())
            return true;
    }
    const auto below = widget->findChildren<QWidget*>();
    return std::any_of(below.begin(), below.end(),
                       [](const QWidget* w) { return w->graphicsEffect() != nullptr; });
}
} // namespace

// Works in two passes, because the ancestor test needs the full list of changing widgets, whatever
// order they were registered in.
void PanelStates::startFade() {
    // The widgets that change, with the way each goes.
    std::vector<std::pair<QWidget*, bool>> changing;
    for (const Member& m : members_) {
        if (!m.widget)
            continue;
        const bool in = wanted(m);
        // isHidden() tells the widget's own flag; isVisible() would also be false when merely an
        // ancestor is hidden.
        const bool shown = !m.widget->isHidden();
        // A widget that already carries an effect of its own switches without fading.
        if (in == shown || m.widget->graphicsEffect()) {
            m.widget->setVisible(in);
            continue;
        }
        changing.emplace_back(m.widget, in);
    }
    for (const auto& [widget, in] : changing) {
        // Effects must not nest: the painter of the outer one would be asked to paint again inside
        // the inner one. A widget within a fading one is seen through its fade: it stays shown
        // while that one fades out, and the end of the fade settles it.
        if (const QWidget* outer = ancestorAmong(widget, changing)) {
            const bool outerIn = std::find_if(changing.begin(), changing.end(), [outer](const auto& c) {
                                     return c.first == outer;
                                 })->second;
            // Inside a container that is coming in, a widget going out is hidden at once.
            widget->setVisible(in || !outerIn);
            continue;
        }
        if (carriesEffectAboveOrBelow(widget)) {
            widget->setVisible(in);
            continue;
        }
        auto* effect = new QGraphicsOpacityEffect(widget);
        // Starts from what is on screen: an entering widget is fully transparent before it is
        // shown, so it does not flash.
        effect->setOpacity(in ? 0.0 : 1.0);
        widget->setGraphicsEffect(effect);
        widget->setVisible(true);
        fading_.push_back({widget, effect, in});
    }
    if (fading_.empty()) {
        // Settles widgets kept visible for an outer fade that did not start. No tick was taken, so
        // fadeFinished is not emitted.
        applyAtOnce();
        return;
    }
    frame_ = 0;
    tickLoop_ = &trelix::RunLoop::current();
    tick_ = tickLoop_->subscribeTick([this] { stepFade(); });
}

void PanelStates::stepFade() {
    ++frame_;
    // With fadeFrames_ at 4 the ticks give 0.25, 0.5, 0.75 and 1.0; a widget going out has the
    // opacity 0.75 after the first.
    const double progress = std::min(1.0, static_cast<double>(frame_) / fadeFrames_);
    for (const Fading& f : fading_) {
        if (f.effect)
            f.effect->setOpacity(f.in ? progress : 1.0 - progress);
    }
    if (progress >= 1.0)
        finishFade();
}

void PanelStates::finishFade() {
    if (tick_ == 0)
        return;
    tickLoop_->unsubscribeTick(tick_);
    tick_ = 0;
    tickLoop_ = nullptr;
    // The fade's state is cleared before anything is applied or emitted, so a fadeFinished
    // listener sees isFading() false and can start another fade.
    std::vector<Fading> done = std::move(fading_);
    fading_.clear();
    for (const Fading& f : done) {
        if (!f.widget)
            continue;
        // Deletes the effect: a widget drawn at full opacity needs none.
        if (f.effect && f.widget->graphicsEffect() == f.effect.data())
            f.widget->setGraphicsEffect(nullptr);
    }
    applyAtOnce();
    Q_EMIT fadeFinished();
}

} // namespace platform
