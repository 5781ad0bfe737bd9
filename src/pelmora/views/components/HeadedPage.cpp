/*
 * Assembles a heading with a page area below it inside a given screen, and connects a PageArea to
 * that area. The object itself holds plain pointers and owns nothing, so they are valid for as
 * long as the screen lives.
 */
#include "pelmora/views/components/HeadedPage.h"

#include "pelmora/views/components/PageArea.h"
#include "platform/Screen.h"

#include <QLabel>
#include <QVBoxLayout>

namespace pelmora {

// Members are initialised in the order the class declares them. PageArea takes the container and
// the picture label, so both must stay declared before it.
HeadedPage::HeadedPage(platform::Screen* screen, const char* headingName)
    : heading_(new QLabel(screen)), imageScrollContainer_(new QWidget(screen)),
      htmlImage_(new QLabel(imageScrollContainer_)),
      pageArea_(new PageArea(screen, imageScrollContainer_, htmlImage_)) {
    heading_->setObjectName(QString::fromLatin1(headingName));
    heading_->setWordWrap(true);
    heading_->setStyleSheet(
        QStringLiteral("color: #045090; font-size: 18px; font-weight: bold; padding: 10px 20px 4px 20px;"));
    imageScrollContainer_->setObjectName(QStringLiteral("imageScrollContainer"));
    htmlImage_->setObjectName(QStringLiteral("htmlImage"));
    htmlImage_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The still picture fills the page area and never changes the layout's sizes.
    htmlImage_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto* inner = new QVBoxLayout(imageScrollContainer_);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->addWidget(htmlImage_);
    auto* layout = new QVBoxLayout(screen);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(heading_);
    // The stretch of 1 gives the page the height that the heading leaves over.
    layout->addWidget(imageScrollContainer_, 1);
}

} // namespace pelmora
