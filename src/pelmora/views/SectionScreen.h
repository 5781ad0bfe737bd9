#pragma once

#include "pelmora/views/SkinnedScreen.h"

#include <QColor>
#include <QString>

class QHBoxLayout;
class QToolButton;

namespace pelmora {

// A section's screen with its title and the menu button that brings the main menu back. Section
// screens derive from it; a section without a maker in the factory shows it empty. What the screen
// wants of the shell (the action bar's look, the title's colour) is declared here and handed to the
// shell at once and again each time the screen becomes active.
class SectionScreen : public SkinnedScreen {
    Q_OBJECT
public:
    explicit SectionScreen(const QString& title, QWidget* parent = nullptr);

    QToolButton* menuButton() const { return menuButton_; }

    // The menu button, for screens that lay out their own action area (objectName "btnMenu").
    static QToolButton* createMenuButton(QWidget* parent = nullptr);

    // A decoration mode of the action bar ("info", "infoPadding", "none", "right" ...); empty leaves
    // the bar as it is.
    void setActionBarLook(const QString& mode);
    QString actionBarLook() const { return actionBarLook_; }
    // The title's colour; an invalid colour leaves it as it is.
    void setTitleColor(const QColor& color);
    QColor titleColor() const { return titleColor_; }

    // Puts a button into the action area before the menu button ("btnInfo" ...); menuButton()
    // stays the menu button of the area.
    void addActionButton(QWidget* button);

    // Asks the shell to open the main menu (or close it when open).
    static void requestMainMenu();

private:
    void applyLook() const;

    QToolButton* menuButton_;
    QHBoxLayout* actionRow_ = nullptr;
    QString actionBarLook_;
    QColor titleColor_;
};

} // namespace pelmora
