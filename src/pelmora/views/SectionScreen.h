#pragma once

#include "platform/Screen.h"

class QToolButton;

namespace pelmora {

// A section's screen with its title and the menu button that brings the main menu back. Section
// screens derive from it; a section that is not built yet shows it empty.
class SectionScreen : public platform::Screen {
    Q_OBJECT
public:
    explicit SectionScreen(const QString& title, QWidget* parent = nullptr);

    QToolButton* menuButton() const { return menuButton_; }

    // The menu button, for screens that lay out their own action area (objectName "btnMenu").
    static QToolButton* createMenuButton(QWidget* parent = nullptr);

private:
    QToolButton* menuButton_;
};

} // namespace pelmora
