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
    connect(row, &QAbstractButton::toggled, this, [this, row](bool checked) { onRowToggled(row, checked); });
    connect(row, &QAbstractButton::pressed, this, [this] { pickedInPress_ = nullptr; });
    // A row deleted by its owner leaves the group.
    connect(row, &QObject::destroyed, this, [this](QObject* gone) {
        for (std::size_t i = 0; i < choices_.size(); ++i) {
            if (choices_[i].row != gone)
                continue;
            const bool wasSelected = static_cast<int>(i) == selected_;
            if (pickedInPress_ == gone)
                pickedInPress_ = nullptr;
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

int ChoiceGroup::indexOf(const QAbstractButton* row) const {
    for (int i = 0; i < count(); ++i) {
        if (rowAt(i) == row)
            return i;
    }
    return -1;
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
    const bool wasShowing = showing_;
    showing_ = true;
    buttons_->setExclusive(false);
    for (int i = 0; i < count(); ++i)
        rowAt(i)->setChecked(i == selected_);
    buttons_->setExclusive(true);
    showing_ = wasShowing;
}

void ChoiceGroup::select(int index) {
    const bool changed = index != selected_;
    selected_ = index;
    showSelection();
    if (changed)
        Q_EMIT selectedValueChanged(selectedValue());
}

void ChoiceGroup::onRowToggled(QAbstractButton* row, bool checked) {
    // Only a row that became checked by another hand than the group's own counts as a pick; the
    // row it replaced is unchecked by the exclusive button group.
    if (showing_ || !checked)
        return;
    if (!enabled_) {
        showSelection();
        return;
    }
    const int index = indexOf(row);
    if (index < 0 || index == selected_)
        return;
    pickedInPress_ = row;
    QPointer<ChoiceGroup> alive(this);
    select(index);
    if (alive)
        Q_EMIT picked(valueAt(index));
}

void ChoiceGroup::onRowClicked(QAbstractButton* row) {
    const bool announced = pickedInPress_ == row;
    pickedInPress_ = nullptr;
    if (!enabled_) {
        // Rows are disabled while locked; a click made by the program is put back.
        showSelection();
        return;
    }
    // A tap on the row already selected is still a pick; one that checked the row was announced
    // when it did.
    const int index = indexOf(row);
    if (index < 0 || announced)
        return;
    QPointer<ChoiceGroup> alive(this);
    select(index);
    if (alive)
        Q_EMIT picked(valueAt(index));
}

} // namespace platform
