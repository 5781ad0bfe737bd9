#pragma once

#include <QWidget>

namespace platform {
class ScreenNavigator;
}

namespace pelmora {

// The phone's catalogue: one navigator, `nav`, of ProductsViewPhone lists, one per level, and at
// the end a ProductDetails page. Each screen lends its back and menu buttons to nav's bar.
class ProductsPhoneSkin : public QWidget {
    Q_OBJECT
public:
    explicit ProductsPhoneSkin(QWidget* parent = nullptr);

    platform::ScreenNavigator* nav() const { return nav_; }

private:
    platform::ScreenNavigator* nav_;
};

} // namespace pelmora
