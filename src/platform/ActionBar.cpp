/*
 * Lays out a title between two areas that show borrowed widgets, over an optional background that
 * fills the bar. Both areas share one swap routine, which remembers each widget's former parent so
 * that it can be returned on replacement or when the bar is destroyed. Resizes of the bar, resizes
 * of either area and content swaps all end in the same signal, so decorations can be placed again.
 */
#include "platform/ActionBar.h"

#include "platform/HeadingLabel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>

namespace platform {

ActionBar::ActionBar(QWidget* parent)
    : QWidget(parent), title_(new HeadingLabel(QString(), this)), navigationArea_(new QWidget(this)),
      actionArea_(new QWidget(this)) {
    title_->setObjectName(QStringLiteral("titleDisplay"));
    navigationArea_->setObjectName(QStringLiteral("navigationArea"));
    actionArea_->setObjectName(QStringLiteral("actionArea"));
    QFont font = title_->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.25);
    title_->setFont(font);

    navigationLayout_ = new QHBoxLayout(navigationArea_);
    navigationLayout_->setContentsMargins(0, 0, 0, 0);
    actionLayout_ = new QHBoxLayout(actionArea_);
    actionLayout_->setContentsMargins(0, 0, 0, 0);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(8);
    row->addWidget(navigationArea_);
    // The title alone stretches, which pushes the action area to the far end.
    row->addWidget(title_, 1);
    row->addWidget(actionArea_);

    navigationArea_->hide();
    actionArea_->hide();
    // The areas can change size while the bar keeps its own, so their resizes are watched
    // separately.
    navigationArea_->installEventFilter(this);
    actionArea_->installEventFilter(this);
    setFixedHeight(barHeight_);
}

ActionBar::~ActionBar() {
    // Lent content goes back to its screen rather than dying with the bar.
    setNavigationContent(nullptr);
    setActionContent(nullptr);
}

QString ActionBar::title() const {
    return title_->text();
}

void ActionBar::setTitle(const QString& title) {
    title_->setText(title);
}

// Returns the old widget to its home, then takes in the new one. The slot and home are guarded
// pointers: a widget destroyed elsewhere reads as null, and content whose former parent has died
// is deleted like content that never had one.
void ActionBar::swapContent(QWidget* area, QHBoxLayout* layout, QPointer<QWidget>& slot,
                            QPointer<QWidget>& home, QWidget* content) {
    if (slot.data() == content)
        return;
    if (QWidget* old = slot.data()) {
        layout->removeWidget(old);
        old->hide();
        if (home)
            old->setParent(home.data());
        else
            old->deleteLater(); // it had no owner but the bar
    }
    slot = content;
    home = nullptr;
    if (content) {
        // The former parent must be read before setParent replaces it.
        home = content->parentWidget();
        content->setParent(area);
        layout->addWidget(content);
        // Changing the parent hides a widget, so it has to be shown again.
        content->show();
    }
    // An empty area is hidden so that it takes no room or spacing in the row.
    area->setVisible(content != nullptr);
    Q_EMIT layoutChanged();
}

void ActionBar::setNavigationContent(QWidget* content) {
    swapContent(navigationArea_, navigationLayout_, navigationContent_, navigationHome_, content);
}

void ActionBar::setActionContent(QWidget* content) {
    swapContent(actionArea_, actionLayout_, actionContent_, actionHome_, content);
}

void ActionBar::setBackground(QWidget* background) {
    if (background == background_.data())
        return;
    delete background_.data();
    background_ = background;
    if (!background)
        return;
    background->setParent(this);
    background->setGeometry(rect());
    // Lowering puts the background beneath the title and areas, which were created earlier and
    // would otherwise lie under it.
    background->lower();
    background->show();
}

void ActionBar::setBarHeight(int height) {
    // A negative height counts as 0.
    barHeight_ = std::max(0, height);
    setFixedHeight(barHeight_);
    updateGeometry();
}

QSize ActionBar::sizeHint() const {
    return {QWidget::sizeHint().width(), barHeight_};
}

void ActionBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (background_)
        background_->setGeometry(rect());
    Q_EMIT layoutChanged();
}

bool ActionBar::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == navigationArea_ || watched == actionArea_) && event->type() == QEvent::Resize)
        Q_EMIT layoutChanged();
    return QWidget::eventFilter(watched, event);
}

} // namespace platform
