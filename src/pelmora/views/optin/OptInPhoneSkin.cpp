#include "pelmora/views/optin/OptInPhoneSkin.h"

#include <QAbstractButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace pelmora {

OptInPhoneSkin::OptInPhoneSkin(QWidget* parent) : OptInSkin(parent) {
    setObjectName(QStringLiteral("OptInPhoneSkin"));
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("scroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setStyleSheet(
        QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 140, 16, 28);
    column->setSpacing(18);
    column->addWidget(textPanel_);
    column->addWidget(button_, 0, Qt::AlignHCenter);
    column->addStretch(1);
    scroller->setWidget(content);
    scroller_ = scroller;
}

void OptInPhoneSkin::resizeEvent(QResizeEvent* event) {
    OptInSkin::resizeEvent(event);
    background_->setGeometry(rect());
    scroller_->setGeometry(rect());
    background_->lower();
}

} // namespace pelmora
