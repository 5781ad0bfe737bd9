#include "platform/Screen.h"

#include <algorithm>

namespace platform {

Screen::Screen(QWidget* parent) : QWidget(parent) {}

Screen::~Screen() {
    // The content may be lent to an action bar at this moment; it dies with its screen all the same.
    delete navigationContent_.data();
    delete actionContent_.data();
}

void Screen::setTitle(const QString& title) {
    if (title == title_)
        return;
    title_ = title;
    Q_EMIT titleChanged(title_);
}

void Screen::setData(const QVariant& data) {
    data_ = data;
    Q_EMIT dataChanged(data_);
}

void Screen::addState(const QString& name, const QStringList& groups) {
    if (name.isEmpty())
        return;
    auto it = std::find_if(states_.begin(), states_.end(), [&](const State& s) { return s.name == name; });
    if (it != states_.end()) {
        it->groups = groups;
        return;
    }
    states_.push_back({name, groups});
    if (currentState_.isEmpty())
        currentState_ = name;
}

bool Screen::hasState(const QString& name) const {
    return std::any_of(states_.begin(), states_.end(), [&](const State& s) { return s.name == name; });
}

QStringList Screen::states() const {
    QStringList names;
    for (const State& s : states_)
        names.append(s.name);
    return names;
}

QStringList Screen::groupsOf(const QString& state) const {
    for (const State& s : states_) {
        if (s.name == state)
            return s.groups;
    }
    return {};
}

bool Screen::setCurrentState(const QString& name) {
    if (!hasState(name))
        return false;
    if (name == currentState_)
        return true;
    const QString previous = currentState_;
    currentState_ = name;
    Q_EMIT stateChanged(currentState_, previous);
    return true;
}

bool Screen::isInStateGroup(const QString& group) const {
    return !group.isEmpty() && groupsOf(currentState_).contains(group);
}

void Screen::setActionBarVisible(bool visible) {
    if (visible == actionBarVisible_)
        return;
    actionBarVisible_ = visible;
    Q_EMIT actionBarVisibleChanged(visible);
}

void Screen::replaceContent(QPointer<QWidget>& slot, QWidget* content) {
    if (slot.data() == content)
        return;
    QWidget* old = slot.data();
    slot = content;
    if (content && content->parentWidget() != this) {
        content->hide();
        content->setParent(this);
    }
    // Tell the bar first so it lets go of the old widget before the widget goes.
    Q_EMIT actionBarContentChanged();
    delete old;
}

void Screen::setNavigationContent(QWidget* content) {
    replaceContent(navigationContent_, content);
}

void Screen::setActionContent(QWidget* content) {
    replaceContent(actionContent_, content);
}

void Screen::setActive(bool active) {
    if (active == active_)
        return;
    active_ = active;
    if (active)
        Q_EMIT viewActivate();
    else
        Q_EMIT viewDeactivate();
}

} // namespace platform
