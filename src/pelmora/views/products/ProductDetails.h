#pragma once

#include "pelmora/views/components/HeadedPage.h"
#include "platform/Screen.h"

class QLabel;

namespace pelmora {

class PageArea;

// One section of one product as a page in the shared web view. From the phone's section list it
// gets {phoneData, productName}: it shows its action bar, and 300 ms later the product's name above
// the page and the page, written as "product.html", 200 ms after that. On a tablet tab it gets the
// section's text and writes the page at once; an absent or empty text shows no page. Leaving it
// (a pop on the phone, another tab on the tablet) unloads the page.
class ProductDetails : public platform::Screen {
    Q_OBJECT
public:
    static constexpr int phoneDelayMs = 300;
    static constexpr int showDelayMs = 200;

    explicit ProductDetails(QWidget* parent = nullptr);
    ~ProductDetails() override;

    // The path of the product page last written, for all product pages.
    static QString ProductHTML;

    // Writes the section's page and shows it 200 ms later; nothing while the screen is not on the
    // stage or without a text.
    void setContent(const QString& text);

    bool isPhone() const { return isPhone_; }
    QString productName() const { return productName_; }
    QLabel* lbl() const { return page_.heading(); }
    QWidget* imageScrollContainer() const { return page_.imageScrollContainer(); }
    QLabel* htmlImage() const { return page_.htmlImage(); }
    PageArea* pageArea() const { return page_.pageArea(); }

private:
    void onData();
    void addBarButtons();

    HeadedPage page_;
    bool isPhone_ = false;
    QString productName_;
};

} // namespace pelmora
