/*
 * Holds a screen's title, data and action bar widgets, and announces changes by signals that its
 * navigator and others can connect to. State calls go to a PanelStates child, whose change signal
 * is passed on. The navigator drives setActive(), which turns its calls into the activate and
 * deactivate signals.
 */
#include "platform/Screen.h"

#include "platform/PanelStates.h"

namespace platform {

Screen::Screen(QWidget* parent) : QWidget(parent), states_(new PanelStates(this)) {
    connect(states_, &PanelStates::stateChanged, this, &Screen::stateChanged);
}

Screen::~Screen() {
    // The content may be lent to an action bar at this moment; it dies with its screen all the same.
    delete navigationContent_.data();
    // Each pointer turns null if its widget was deleted elsewhere, and deleting null does nothing.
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
    // Sent even for equal data, unlike the title's signal.
    Q_EMIT dataChanged(data_);
}

void Screen::addState(const QString& name, const QStringList& groups) {
    states_->addState(name, groups);
}

bool Screen::hasState(const QString& name) const {
    return states_->hasState(name);
}

QStringList Screen::states() const {
    return states_->states();
}

QStringList Screen::groupsOf(const QString& state) const {
    return states_->groupsOf(state);
}

bool Screen::setCurrentState(const QString& name) {
    return states_->setCurrentState(name);
}

QString Screen::currentState() const {
    return states_->currentState();
}

bool Screen::isInStateGroup(const QString& group) const {
    return states_->isInStateGroup(group);
}

void Screen::setActionBarVisible(bool visible) {
    if (visible == actionBarVisible_)
        return;
    actionBarVisible_ = visible;
    Q_EMIT actionBarVisibleChanged(visible);
}

void Screen::replaceContent(QPointer<QWidget>& slot, QWidget* content) {
    // Without this check, setting the same widget again would delete it below while the slot still
    // held it.
    if (slot.data() == content)
        return;
    QWidget* old = slot.data();
    slot = content;
    if (content && content->parentWidget() != this) {
        // Hidden so that it doesn't appear inside the screen itself before the bar takes it.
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
    // Repeated calls emit nothing, so activation and deactivation signals alternate.
    if (active == active_)
        return;
    active_ = active;
    if (active)
        Q_EMIT viewActivate();
    else
        Q_EMIT viewDeactivate();
}

} // namespace platform
