/*
 * Shows a row of exclusive, checkable buttons and keeps the selected index in step with them. A
 * tab's position in the button list is also its id in the button group, so a click arrives in
 * onButton as an index and goes on through setSelectedIndex, the same path the program uses.
 */
#include "platform/TabBar.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QToolButton>

namespace platform {

TabBar::TabBar(QWidget* parent)
    : QWidget(parent), layout_(new QHBoxLayout(this)), group_(new QButtonGroup(this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    group_->setExclusive(true);
    connect(group_, &QButtonGroup::idClicked, this, &TabBar::onButton);
}

TabBar::~TabBar() = default;

void TabBar::setTabs(const QStringList& captions) {
    for (QAbstractButton* b : buttons_) {
        group_->removeButton(b);
        // Gone from view and from name look-ups now; deleted once any tap on it is over.
        b->hide();
        b->setObjectName(QString());
        b->deleteLater();
    }
    buttons_.clear();
    const int previous = selected_;
    // Resetting the selection makes addTab select the first new tab. Replacing tabs thus emits
    // selectionChanged(0) even if index 0 was selected before; -1 is emitted only when a selection
    // existed and no tabs follow.
    selected_ = -1;
    for (const QString& c : captions)
        addTab(c);
    if (buttons_.empty() && previous != -1)
        Q_EMIT selectionChanged(-1);
}

int TabBar::addTab(const QString& caption) {
    const int index = count();
    auto* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("tab%1").arg(index));
    button->setText(caption);
    button->setAccessibleName(caption);
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setMinimumHeight(44);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    group_->addButton(button, index);
    layout_->addWidget(button, 1);
    buttons_.push_back(button);
    if (selected_ < 0) {
        // The first tab is selected from the start.
        selected_ = 0;
        button->setChecked(true);
        Q_EMIT selectionChanged(0);
    }
    return index;
}

QString TabBar::tabText(int index) const {
    if (index < 0 || index >= count())
        return {};
    return buttons_[static_cast<std::size_t>(index)]->text();
}

void TabBar::setSelectedIndex(int index) {
    if (index < 0 || index >= count() || index == selected_)
        return;
    selected_ = index;
    // setChecked does not raise the group's idClicked signal, so a selection made by the program
    // never reports tabClicked.
    buttons_[static_cast<std::size_t>(index)]->setChecked(true);
    Q_EMIT selectionChanged(index);
}

QAbstractButton* TabBar::tabButton(int index) const {
    if (index < 0 || index >= count())
        return nullptr;
    return buttons_[static_cast<std::size_t>(index)];
}

void TabBar::onButton(int index) {
    // A tap on the selected tab changes nothing here but is still reported below; on another tab,
    // selectionChanged comes before tabClicked.
    setSelectedIndex(index);
    Q_EMIT tabClicked(index);
}

} // namespace platform
