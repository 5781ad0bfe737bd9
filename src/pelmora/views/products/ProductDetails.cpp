#include "pelmora/views/products/ProductDetails.h"

#include "pelmora/control/HTML.h"
#include "pelmora/control/WebView.h"
#include "pelmora/views/Products.h"
#include "pelmora/views/SectionScreen.h"
#include "pelmora/views/components/BackButton.h"
#include "pelmora/views/components/PageArea.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace pelmora {

QString ProductDetails::ProductHTML;

ProductDetails::ProductDetails(QWidget* parent)
    : platform::Screen(parent), lbl_(new QLabel(this)), imageScrollContainer_(new QWidget(this)),
      htmlImage_(new QLabel(imageScrollContainer_)),
      pageArea_(new PageArea(this, imageScrollContainer_, htmlImage_)) {
    setObjectName(QStringLiteral("ProductDetails"));
    setTitle(QStringLiteral("Produtos"));
    setActionBarVisible(false);
    lbl_->setObjectName(QStringLiteral("lbl"));
    lbl_->setWordWrap(true);
    lbl_->setStyleSheet(
        QStringLiteral("color: #045090; font-size: 18px; font-weight: bold; padding: 10px 20px 4px 20px;"));
    imageScrollContainer_->setObjectName(QStringLiteral("imageScrollContainer"));
    htmlImage_->setObjectName(QStringLiteral("htmlImage"));
    htmlImage_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The still picture fills the page area and never changes the layout's sizes.
    htmlImage_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto* inner = new QVBoxLayout(imageScrollContainer_);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->addWidget(htmlImage_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(lbl_);
    layout->addWidget(imageScrollContainer_, 1);
    pageArea_->setUnloadOnDeactivate(true);
    connect(this, &platform::Screen::dataChanged, this, &ProductDetails::onData);
    connect(this, &platform::Screen::viewActivate, this, &ProductDetails::addBarButtons);
}

void ProductDetails::addBarButtons() {
    // Only the phone's page has an action bar: back to the section list, and the menu.
    if (!isPhone_)
        return;
    if (!navigationContent() && navigator())
        setNavigationContent(new BackButton(navigator()));
    if (!actionContent())
        setActionContent(SectionScreen::createMenuButton());
}

ProductDetails::~ProductDetails() = default;

void ProductDetails::onData() {
    isPhone_ = false;
    const QVariant value = data();
    const QVariantMap record = value.toMap();
    const QString phoneData = record.value(QStringLiteral("phoneData")).toString();
    if (!phoneData.isEmpty()) {
        productName_ = record.value(QStringLiteral("productName")).toString();
        isPhone_ = true;
        addBarButtons();
        setActionBarVisible(true);
        QPointer<ProductDetails> self(this);
        pageArea_->later(
            [self, phoneData] {
                if (self)
                    self->setContent(phoneData);
            },
            phoneDelayMs);
        return;
    }
    if (value.typeId() == QMetaType::QString && Products::hasText(value)) {
        setContent(value.toString());
        return;
    }
    if (value.typeId() != QMetaType::QVariantMap) {
        // A section without text: no page.
        pageArea_->unload();
    }
}

void ProductDetails::setContent(const QString& text) {
    if (text.isEmpty() || !isVisible() || !WebView::stage() || !WebView::stage()->isAncestorOf(this))
        return;
    if (isPhone_)
        lbl_->setText(productName_);
    ProductHTML = HTML::create(text, QStringLiteral("product.html"), QStringLiteral("produtos"));
    if (!ProductHTML.isEmpty())
        pageArea_->loadLater(ProductHTML, showDelayMs);
}

} // namespace pelmora
