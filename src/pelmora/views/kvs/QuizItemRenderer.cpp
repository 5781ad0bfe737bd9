/*
 * Shows one answer option as a row and passes taps on it to the choice mark. setData copies the
 * option and sets the mark from the option's answer group, a mouse release inside the row becomes
 * a click on that mark, and painting reads the mark's checked and focus state back. The row holds
 * no selection of its own.
 */
#include "pelmora/views/kvs/QuizItemRenderer.h"

#include "pelmora/util/Color.h"
#include "pelmora/views/components/FormStyle.h"
#include "platform/ChoiceRow.h"
#include "platform/FocusRing.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace pelmora {

QuizItemRenderer::QuizItemRenderer(QWidget* parent)
    : QWidget(parent), label_(new QLabel(this)), choice_(new platform::ChoiceRow(QString(), this)) {
    setObjectName(QStringLiteral("QuizItemRenderer"));
    setMinimumHeight(minimumRowHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    label_->setObjectName(QStringLiteral("lblOption"));
    label_->setWordWrap(true);
    label_->setTextFormat(Qt::PlainText);
    choice_->setObjectName(QStringLiteral("choice"));
    // The mark takes the focus; the whole row shows the ring.
    choice_->installEventFilter(this);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 4, 8, 4);
    row->setSpacing(8);
    row->addWidget(label_, 1);
    row->addWidget(choice_, 0, Qt::AlignVCenter);
}

void QuizItemRenderer::setData(const QuizOption& option, int index) {
    option_ = option;
    index_ = index;
    label_->setText(option.label());
    const bool information = option.isInformation();
    label_->setStyleSheet(information ? FormStyle::secondaryText(15) + QStringLiteral(" font-style: italic;")
                                      : FormStyle::text(Color::TEXT, 16));
    choice_->setVisible(!information);
    choice_->setAccessibleName(option.label());
    const AnswerGroup* group = option.group.get();
    // An option without a group is unchecked but enabled. With a group, the option at index 2 is
    // checked only if selectedIndex() is 2 at this moment. Setting the state in both directions
    // clears what a reused row showed for its former option.
    choice_->setChecked(!information && group && group->selectedIndex() == index);
    choice_->setEnabled(!group || group->enabled());
    setCursor(information ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

void QuizItemRenderer::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    // The whole row is the mark's target; a locked (disabled) mark takes no click.
    if (!isInformation() && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        choice_->click();
}

// Watches the mark only to repaint the row when focus comes or goes; the event is passed on, so
// the mark still handles it.
bool QuizItemRenderer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == choice_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        update();
    return QWidget::eventFilter(watched, event);
}

// The highlight fills the whole row, so it has to come first: the separator and the ring would
// vanish under it.
void QuizItemRenderer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!isInformation() && choice_->isChecked())
        painter.fillRect(rect(), Color::of(Color::HIGHLIGHT));
    painter.setPen(Color::of(Color::SEPARATOR));
    painter.drawLine(rect().bottomLeft(), rect().bottomRight());
    if (!isInformation() && platform::FocusRing::shows(choice_))
        platform::FocusRing::paint(painter, rect());
}

} // namespace pelmora
