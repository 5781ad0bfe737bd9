#include "platform/TabBar.h"

#include "platform/private/AccessibleTab.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QPointer>
#include <QToolButton>

namespace platform {

namespace {
// A tab is checked by a tap and never unchecked by one: the bar moves the selection. It belongs
// to no button group, so focusing one tab leaves the others in the Tab order.
class TabButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void nextCheckState() override {
        if (!isChecked())
            setChecked(true);
    }
};
} // namespace

TabBar::TabBar(QWidget* parent) : QWidget(parent), layout_(new QHBoxLayout(this)) {
    AccessibleTab::install();
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
}

TabBar::~TabBar() = default;

void TabBar::setTabs(const QStringList& captions) {
    for (QAbstractButton* b : buttons_) {
        b->disconnect(this);
        // Gone from view and from name look-ups now; deleted once any tap on it is over.
        b->hide();
        b->setObjectName(QString());
        b->deleteLater();
    }
    buttons_.clear();
    const int previous = selected_;
    selected_ = -1;
    for (const QString& c : captions)
        addTab(c);
    if (buttons_.empty() && previous != -1)
        Q_EMIT selectionChanged(-1);
}

int TabBar::addTab(const QString& caption) {
    const int index = count();
    auto* button = new TabButton(this);
    // Known for a tab before anything asks for its accessible interface.
    AccessibleTab::markTab(button);
    button->setObjectName(QStringLiteral("tab%1").arg(index));
    button->setText(caption);
    button->setAccessibleName(caption);
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setMinimumHeight(44);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout_->addWidget(button, 1);
    buttons_.push_back(button);
    connect(button, &QAbstractButton::toggled, this,
            [this, button](bool checked) { onToggled(button, checked); });
    connect(button, &QAbstractButton::clicked, this, [this, button] {
        const int at = indexOf(button);
        if (at >= 0)
            Q_EMIT tabClicked(at);
    });
    if (selected_ < 0) {
        // The first tab is selected from the start.
        selected_ = 0;
        showSelection();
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
    const int previous = selected_;
    selected_ = index;
    showSelection();
    if (QAccessible::isActive()) {
        // Screen readers hear the tab that lost the selection and the one that took it.
        QAccessible::State changed;
        changed.selected = true;
        changed.checked = true;
        for (const int i : {previous, index}) {
            if (QAbstractButton* tab = tabButton(i)) {
                QAccessibleStateChangeEvent event(tab, changed);
                QAccessible::updateAccessibility(&event);
            }
        }
    }
    Q_EMIT selectionChanged(index);
}

QAbstractButton* TabBar::tabButton(int index) const {
    if (index < 0 || index >= count())
        return nullptr;
    return buttons_[static_cast<std::size_t>(index)];
}

int TabBar::indexOf(const QAbstractButton* tab) const {
    for (int i = 0; i < count(); ++i) {
        if (buttons_[static_cast<std::size_t>(i)] == tab)
            return i;
    }
    return -1;
}

void TabBar::setKind(Kind kind) {
    kind_ = kind;
}

void TabBar::showSelection() {
    const bool wasShowing = showing_;
    showing_ = true;
    for (int i = 0; i < count(); ++i)
        buttons_[static_cast<std::size_t>(i)]->setChecked(i == selected_);
    showing_ = wasShowing;
}

void TabBar::onToggled(QAbstractButton* tab, bool checked) {
    if (showing_)
        return;
    const int index = indexOf(tab);
    if (index < 0)
        return;
    if (!checked || index == selected_) {
        // Only another tab's selection takes the selected one's check away.
        showSelection();
        return;
    }
    setSelectedIndex(index);
}

} // namespace platform
