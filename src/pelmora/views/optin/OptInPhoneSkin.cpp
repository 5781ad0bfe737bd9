/*
 * Stacks the inherited terms panel and button in a page scroller, and stretches the scroller and
 * the background over the whole widget at each resize.
 */
#include "pelmora/views/optin/OptInPhoneSkin.h"

#include "pelmora/views/components/PageScroller.h"

#include <QAbstractButton>
#include <QVBoxLayout>

namespace pelmora {

OptInPhoneSkin::OptInPhoneSkin(QWidget* parent) : OptInSkin(parent) {
    setObjectName(QStringLiteral("OptInPhoneSkin"));
    auto* scroller = new PageScroller(this);
    auto* column = scroller->setContentLayout<QVBoxLayout>();
    column->setContentsMargins(16, 140, 16, 28);
    column->setSpacing(18);
    // The base class creates the panel and the button without a parent; the layout takes them in
    // here.
    column->addWidget(textPanel_);
    column->addWidget(button_, 0, Qt::AlignHCenter);
    column->addStretch(1);
    scroller_ = scroller;
}

void OptInPhoneSkin::resizeEvent(QResizeEvent* event) {
    OptInSkin::resizeEvent(event);
    background_->setGeometry(rect());
    scroller_->setGeometry(rect());
    background_->lower();
}

} // namespace pelmora
