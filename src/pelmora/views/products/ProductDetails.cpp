/*
 * Turns the data given to the screen into an HTML page and loads it into the page area. onData
 * chooses the path: a record with phoneData waits for a timer before setContent, a text goes there
 * directly, and other values outside a record unload the page. On the phone path the load is
 * therefore requested 300 ms after the data and delayed by another 200 ms.
 */
#include "pelmora/views/products/ProductDetails.h"

#include "pelmora/control/HTML.h"
#include "pelmora/control/WebView.h"
#include "pelmora/views/Products.h"
#include "pelmora/views/SectionScreen.h"
#include "pelmora/views/components/BackButton.h"
#include "pelmora/views/components/PageArea.h"

#include <QLabel>
#include <QPointer>

namespace pelmora {

QString ProductDetails::ProductHTML;

ProductDetails::ProductDetails(QWidget* parent) : platform::Screen(parent), page_(this, "lbl") {
    setObjectName(QStringLiteral("ProductDetails"));
    setTitle(QStringLiteral("Produtos"));
    setActionBarVisible(false);
    pageArea()->setUnloadOnDeactivate(true);
    connect(this, &platform::Screen::dataChanged, this, &ProductDetails::onData);
    connect(this, &platform::Screen::viewActivate, this, &ProductDetails::addBarButtons);
}

void ProductDetails::addBarButtons() {
    // Only the phone's page has an action bar: back to the section list, and the menu.
    if (!isPhone_)
        return;
    // This runs both on activation and on new data, so each button is created only if its place is
    // still empty. Without a navigator the back button waits for a later call.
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
        // Stored before the timer starts, because setContent reads the name when it fires.
        productName_ = record.value(QStringLiteral("productName")).toString();
        isPhone_ = true;
        addBarButtons();
        setActionBarVisible(true);
        // The screen may be destroyed before the timer fires; the guarded pointer is then null and
        // the call is skipped.
        QPointer<ProductDetails> self(this);
        pageArea()->later(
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
        pageArea()->unload();
    }
}

void ProductDetails::setContent(const QString& text) {
    // Checked at the time of the call, so a phone screen that was hidden during the delay writes
    // no file and loads nothing.
    if (text.isEmpty() || !isVisible() || !WebView::stage() || !WebView::stage()->isAncestorOf(this))
        return;
    if (isPhone_)
        lbl()->setText(productName_);
    // The path is shared by all instances and overwritten here; an empty result means there is
    // nothing to load.
    ProductHTML = HTML::create(text, QStringLiteral("product.html"), QStringLiteral("produtos"));
    if (!ProductHTML.isEmpty())
        pageArea()->loadLater(ProductHTML, showDelayMs);
}

} // namespace pelmora
