#include "pelmora/views/welcome/WelcomePhoneSkin.h"

#include "pelmora/views/components/TextArea.h"

#include <QAbstractButton>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace pelmora {

WelcomePhoneSkin::WelcomePhoneSkin(QWidget* parent) : WelcomeSkin(parent) {
    setObjectName(QStringLiteral("WelcomePhoneSkin"));
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("scroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setStyleSheet(
        QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(24, 150, 24, 32);
    column->setSpacing(20);
    column->addWidget(lbl2_);
    column->addWidget(textBox_);
    column->addWidget(button_, 0, Qt::AlignHCenter);
    column->addStretch(1);
    scroller->setWidget(content);
    scroller_ = scroller;
}

void WelcomePhoneSkin::resizeEvent(QResizeEvent* event) {
    WelcomeSkin::resizeEvent(event);
    background_->setGeometry(rect());
    scroller_->setGeometry(rect());
    background_->lower();
}

} // namespace pelmora
