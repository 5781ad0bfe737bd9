#pragma once

#include <QToolButton>

namespace platform {
class ScreenNavigator;
}

namespace pelmora {

// The action bar's back button (objectName "btnBack", spoken "Voltar"): returns a navigator to
// its previous screen. A screen lends it to the bar of the navigator that shows it.
class BackButton : public QToolButton {
    Q_OBJECT
public:
    // Pops `navigator` when clicked; a null navigator makes a button that does nothing.
    explicit BackButton(platform::ScreenNavigator* navigator, QWidget* parent = nullptr);
};

} // namespace pelmora
