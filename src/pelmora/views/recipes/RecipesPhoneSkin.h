#pragma once

#include <QWidget>

namespace platform {
class ScreenNavigator;
}

namespace pelmora {

// The phone's recipe book: one navigator, `leftNav`, of RecipesViewPhone lists, one per level, and
// at the end a RecipesViewDetailsPhone page.
class RecipesPhoneSkin : public QWidget {
    Q_OBJECT
public:
    explicit RecipesPhoneSkin(QWidget* parent = nullptr);

    platform::ScreenNavigator* leftNav() const { return leftNav_; }

private:
    platform::ScreenNavigator* leftNav_;
};

} // namespace pelmora
