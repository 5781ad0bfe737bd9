#include "pelmora/views/welcome/WelcomeTabletSkin.h"

#include "pelmora/views/components/TextArea.h"

#include <QAbstractButton>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

namespace pelmora {

WelcomeTabletSkin::WelcomeTabletSkin(QWidget* parent) : WelcomeSkin(parent), group_(new QWidget(this)) {
    setObjectName(QStringLiteral("WelcomeTabletSkin"));
    group_->setObjectName(QStringLiteral("group"));
    auto* column = new QVBoxLayout(group_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(28);
    column->addWidget(lbl2_);
    column->addWidget(textBox_);
    column->addWidget(button_, 0, Qt::AlignHCenter);
}

void WelcomeTabletSkin::resizeEvent(QResizeEvent* event) {
    WelcomeSkin::resizeEvent(event);
    background_->setGeometry(rect());
    background_->lower();
    // Wide enough for the closing sentence and its web address to stay on one line.
    const int w = std::min(780, width() - 80);
    const int fitted = group_->layout()->heightForWidth(w);
    const int h = fitted > 0 ? fitted : group_->sizeHint().height();
    // Centred on a landscape screen; on a turned one most of the free height goes below the group,
    // so that it stays near the banner instead of floating in the middle of a tall screen.
    const int free = std::max(0, height() - bannerClearance - h);
    const int top =
        height() > width() ? bannerClearance + free / 5 : std::max(bannerClearance, (height() - h) / 2);
    group_->setGeometry((width() - w) / 2, top, w, h);
}

} // namespace pelmora
