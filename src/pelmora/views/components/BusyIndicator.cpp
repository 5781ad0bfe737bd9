#include "pelmora/views/components/BusyIndicator.h"

#include "platform/BusySpinner.h"

#include <QEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace pelmora {

BusyIndicator::BusyIndicator(QWidget* parent) : QWidget(parent), spinner_(new platform::BusySpinner(this)) {
    setObjectName(QStringLiteral("busyIndicator"));
    setAccessibleName(QStringLiteral("Aguarde"));
    spinner_->setColor(QColor(0xFF, 0xFF, 0xFF));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(spinner_, 0, Qt::AlignCenter);
    if (parent)
        parent->installEventFilter(this);
    cover();
}

bool BusyIndicator::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        cover();
    return QWidget::eventFilter(watched, event);
}

void BusyIndicator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 0x80));
}

void BusyIndicator::showEvent(QShowEvent* event) {
    cover();
    raise();
    QWidget::showEvent(event);
}

void BusyIndicator::cover() {
    if (parentWidget())
        setGeometry(parentWidget()->rect());
}

} // namespace pelmora
