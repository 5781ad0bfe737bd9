#include "platform/ChoiceGroup.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QPointer>

namespace platform {

ChoiceGroup::ChoiceGroup(QObject* parent) : QObject(parent), buttons_(new QButtonGroup(this)) {
    // The group itself keeps one row checked; an exclusive button group also refuses to uncheck
    // the checked row when it is tapped again.
    buttons_->setExclusive(true);
    connect(buttons_, &QButtonGroup::buttonClicked, this, &ChoiceGroup::onRowClicked);
}

ChoiceGroup::~ChoiceGroup() = default;

void ChoiceGroup::addChoice(QAbstractButton* row, const QVariant& value) {
    if (!row)
        return;
    row->setCheckable(true);
    row->setChecked(false);
    row->setEnabled(enabled_);
    buttons_->addButton(row);
    choices_.push_back({row, value});
    // A row deleted by its owner leaves the group.
    connect(row, &QObject::destroyed, this, [this](QObject* gone) {
        for (std::size_t i = 0; i < choices_.size(); ++i) {
            if (choices_[i].row != gone)
                continue;
            const bool wasSelected = static_cast<int>(i) == selected_;
            choices_.erase(choices_.begin() + static_cast<std::ptrdiff_t>(i));
            if (wasSelected) {
                selected_ = -1;
                Q_EMIT selectedValueChanged(QVariant());
            } else if (selected_ > static_cast<int>(i)) {
                --selected_;
            }
            return;
        }
    });
}

QAbstractButton* ChoiceGroup::rowAt(int index) const {
    if (index < 0 || index >= count())
        return nullptr;
    return choices_[static_cast<std::size_t>(index)].row;
}

QVariant ChoiceGroup::valueAt(int index) const {
    if (index < 0 || index >= count())
        return {};
    return choices_[static_cast<std::size_t>(index)].value;
}

QVariant ChoiceGroup::selectedValue() const {
    return valueAt(selected_);
}

void ChoiceGroup::setSelectedValue(const QVariant& value) {
    int index = -1;
    if (value.isValid()) {
        for (int i = 0; i < count(); ++i) {
            if (valueAt(i) == value) {
                index = i;
                break;
            }
        }
    }
    select(index);
}

void ChoiceGroup::setEnabled(bool enabled) {
    enabled_ = enabled;
    for (const Choice& choice : choices_)
        choice.row->setEnabled(enabled);
}

void ChoiceGroup::showSelection() {
    // An exclusive group keeps its checked row unless exclusivity is lifted for a moment.
    buttons_->setExclusive(false);
    for (int i = 0; i < count(); ++i)
        rowAt(i)->setChecked(i == selected_);
    buttons_->setExclusive(true);
}

void ChoiceGroup::select(int index) {
    const bool changed = index != selected_;
    selected_ = index;
    showSelection();
    if (changed)
        Q_EMIT selectedValueChanged(selectedValue());
}

void ChoiceGroup::onRowClicked(QAbstractButton* row) {
    if (!enabled_) {
        // Rows are disabled while locked; a click made by the program is put back.
        showSelection();
        return;
    }
    for (int i = 0; i < count(); ++i) {
        if (rowAt(i) != row)
            continue;
        QPointer<ChoiceGroup> alive(this);
        select(i);
        if (alive)
            Q_EMIT picked(valueAt(i));
        return;
    }
}

} // namespace platform
