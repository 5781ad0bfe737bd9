/*
 * Keeps named states and a list of member widgets, and sets each member's visibility by matching
 * the current state's name and groups against the names given for that widget. A change of state
 * applies at once, or as a fade when a frame count is set and a run loop exists: startFade() puts
 * opacity effects on the widgets that change, stepFade() moves them on each tick, and finishFade()
 * takes them off. A non-zero tick_ marks a running fade.
 */
#include "platform/PanelStates.h"

#include "trelix/util/RunLoop.h"

#include <QGraphicsOpacityEffect>
#include <QWidget>
#include <algorithm>

namespace platform {

PanelStates::PanelStates(QWidget* panel) : QObject(panel) {}

PanelStates::~PanelStates() {
    // The tick callback captures this, so it must be given back here. finishFade() is not used, so
    // no signal leaves a half-destroyed object.
    if (tick_ != 0 && tickLoop_)
        tickLoop_->unsubscribeTick(tick_);
    tick_ = 0;
}

void PanelStates::addState(const QString& name, const QStringList& groups) {
    if (name.isEmpty())
        return;
    auto it = std::find_if(states_.begin(), states_.end(), [&](const State& s) { return s.name == name; });
    if (it != states_.end()) {
        it->groups = groups;
    } else {
        states_.push_back({name, groups});
        if (current_.isEmpty())
            current_ = name;
    }
    // New groups for the current state can change which widgets match it.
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
    // Must come before current_ changes: finishFade() applies the visibility of the state still
    // named there, so the next fade starts from settled widgets.
    finishFade();
    const QString previous = current_;
    current_ = name;
    if (fadeFrames_ > 0 && trelix::RunLoop::hasCurrent())
        startFade();
    else
        applyAtOnce();
    // Sent when a fade has only begun; fadeFinished marks its end.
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
    if (it == members_.end()) {
        members_.push_back({widget, names});
        it = std::prev(members_.end());
    } else {
        it->names = names;
    }
    widget->setVisible(wanted(*it));
}

bool PanelStates::wanted(const Member& member) const {
    if (member.names.contains(current_))
        return true;
    // A state "edit" in group "busy" also shows a widget listed under "busy" alone. A widget with
    // an empty list matches no state.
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
    fadeFrames_ = std::max(0, frames);
}

void PanelStates::applyAtOnce() {
    for (const Member& m : members_) {
        if (m.widget)
            m.widget->setVisible(wanted(m));
    }
}

void PanelStates::startFade() {
    for (const Member& m : members_) {
        if (!m.widget)
            continue;
        const bool in = wanted(m);
        // isHidden() tells the widget's own setting, while isVisible() would be false for every
        // member of a panel not yet on screen.
        const bool shown = !m.widget->isHidden();
        // A widget that already carries an effect of its own switches without fading.
        if (in == shown || m.widget->graphicsEffect()) {
            m.widget->setVisible(in);
            continue;
        }
        auto* effect = new QGraphicsOpacityEffect(m.widget);
        effect->setOpacity(in ? 0.0 : 1.0);
        m.widget->setGraphicsEffect(effect);
        // An outgoing widget must stay shown to be seen fading; finishFade() hides it.
        m.widget->setVisible(true);
        fading_.push_back({m.widget, effect, in});
    }
    if (fading_.empty())
        return;
    frame_ = 0;
    tickLoop_ = &trelix::RunLoop::current();
    tick_ = tickLoop_->subscribeTick([this] { stepFade(); });
}

void PanelStates::stepFade() {
    ++frame_;
    // With 4 frames this gives 0.25, 0.5, 0.75 and 1.0. If the count is set to 0 during a fade,
    // the quotient is infinite and the cap ends the fade on this step.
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
    // The fade's fields are reset before the signal goes out, so a listener may start another fade
    // without disturbing this list.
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
