/*
 * Stacks the shared label, text panel and button in one scrolling column, and on a resize spreads
 * the scroller and the background holder over the whole widget.
 */
#include "pelmora/views/welcome/WelcomePhoneSkin.h"

#include "pelmora/views/components/PageScroller.h"
#include "pelmora/views/components/TextArea.h"

#include <QAbstractButton>
#include <QLabel>
#include <QVBoxLayout>

namespace pelmora {

WelcomePhoneSkin::WelcomePhoneSkin(QWidget* parent) : WelcomeSkin(parent) {
    setObjectName(QStringLiteral("WelcomePhoneSkin"));
    auto* scroller = new PageScroller(this);
    auto* column = scroller->setContentLayout<QVBoxLayout>();
    column->setContentsMargins(24, 150, 24, 32);
    column->setSpacing(20);
    column->addWidget(lbl2_);
    column->addWidget(textBox_);
    column->addWidget(button_, 0, Qt::AlignHCenter);
    // The stretch takes spare height, so the three widgets stay together at the top.
    column->addStretch(1);
    scroller_ = scroller;
}

void WelcomePhoneSkin::resizeEvent(QResizeEvent* event) {
    WelcomeSkin::resizeEvent(event);
    background_->setGeometry(rect());
    scroller_->setGeometry(rect());
    // Keeps the holder beneath the scroller.
    background_->lower();
}

} // namespace pelmora
