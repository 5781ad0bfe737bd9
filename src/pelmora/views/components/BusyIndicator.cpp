/*
 * Builds a layer that lies over its parent's whole area and shows a card with a spinner, a caption
 * and an optional cancel button. An event filter on the parent refits the layer when the parent is
 * resized, and showing the layer fits and raises it again, so the host does not manage its
 * geometry. Showing and hiding also switch the accessible busy state. The button and the Escape
 * key both end in cancelRequested; the layer does not hide itself in response, that is up to the
 * receiver.
 */
#include "pelmora/views/components/BusyIndicator.h"

#include "pelmora/util/Color.h"
#include "pelmora/views/components/FormStyle.h"
#include "platform/AccessibleOverride.h"
#include "platform/BusySpinner.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelmora {

namespace {
constexpr int spinnerSide = 64;
}

BusyIndicator::BusyIndicator(QWidget* parent)
    : QWidget(parent), card_(new QWidget(this)), spinner_(new platform::BusySpinner(card_)),
      caption_(new QLabel(QStringLiteral("Aguarde..."), card_)),
      cancel_(new QPushButton(QStringLiteral("Cancelar"), card_)) {
    setObjectName(QStringLiteral("busyIndicator"));
    platform::AccessibleOverride::markBusyLayer(this);
    setAccessibleName(QStringLiteral("Aguarde"));
    card_->setObjectName(QStringLiteral("busyCard"));
    card_->setAttribute(Qt::WA_StyledBackground);
    card_->setStyleSheet(FormStyle::panel(QStringLiteral("busyCard"), Color::DARK_BLUE, 12));
    spinner_->setColor(QColor(0xFF, 0xFF, 0xFF));
    spinner_->setFixedSize(spinnerSide, spinnerSide);
    caption_->setObjectName(QStringLiteral("busyCaption"));
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setStyleSheet(QStringLiteral("color: #FFFFFF; font-size: 16px; background: transparent;"));
    cancel_->setObjectName(QStringLiteral("btnCancel"));
    cancel_->setAccessibleName(QStringLiteral("Cancelar"));
    cancel_->setCursor(Qt::PointingHandCursor);
    cancel_->setMinimumHeight(44);
    cancel_->setStyleSheet(FormStyle::lightButton(16, 24));
    cancel_->hide();
    connect(cancel_, &QPushButton::clicked, this, &BusyIndicator::cancelRequested);

    auto* column = new QVBoxLayout(card_);
    column->setContentsMargins(32, 24, 32, 24);
    column->setSpacing(16);
    column->addWidget(spinner_, 0, Qt::AlignHCenter);
    column->addWidget(caption_);
    column->addWidget(cancel_, 0, Qt::AlignHCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(card_, 0, Qt::AlignCenter);
    if (parent)
        parent->installEventFilter(this);
    cover();
}

// Call this before showing the layer if the button should take the focus: showEvent is where the
// focus moves.
void BusyIndicator::setCancelable(bool cancelable) {
    cancel_->setVisible(cancelable);
}

// Asks isHidden, not isVisible: a child of a layer that is not shown yet is not visible, but it
// counts as hidden only if it was hidden itself. The answer therefore follows setCancelable even
// before the first show.
bool BusyIndicator::isCancelable() const {
    return !cancel_->isHidden();
}

bool BusyIndicator::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        cover();
    return QWidget::eventFilter(watched, event);
}

void BusyIndicator::setDimmed(bool dimmed) {
    dimmed_ = dimmed;
    update();
}

void BusyIndicator::paintEvent(QPaintEvent*) {
    if (!dimmed_)
        return;
    QPainter painter(this);
    // Alpha 0x80 is 128 of 255, about half, so the covered content stays recognisable.
    painter.fillRect(rect(), QColor(0, 0, 0, 0x80));
}

void BusyIndicator::hideEvent(QHideEvent* event) {
    platform::AccessibleOverride::setBusy(this, false);
    QWidget::hideEvent(event);
}

void BusyIndicator::showEvent(QShowEvent* event) {
    platform::AccessibleOverride::setBusy(this, true);
    cover();
    // Siblings created after the layer would otherwise lie above it.
    raise();
    QWidget::showEvent(event);
    // The keyboard lands on the one thing that can be done while waiting.
    if (isCancelable())
        cancel_->setFocus(Qt::OtherFocusReason);
}

void BusyIndicator::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && isCancelable()) {
        Q_EMIT cancelRequested();
        return;
    }
    // Escape during a wait that cannot be cancelled goes to the base class like other keys,
    // without a signal.
    QWidget::keyPressEvent(event);
}

void BusyIndicator::cover() {
    if (parentWidget())
        setGeometry(parentWidget()->rect());
}

} // namespace pelmora
