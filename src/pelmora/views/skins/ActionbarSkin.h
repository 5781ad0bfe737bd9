#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;

namespace platform {
class ActionBar;
}

namespace pelmora {

// The action bar's look: decorations under its title and buttons, chosen by the mode that the
// section screens set ("left", "info", "infoPadding", "btnInfo", "btnInfoPadding", "none", "right").
class ActionbarSkin : public QWidget {
    Q_OBJECT
public:
    // Becomes the bar's background layer and follows its size changes.
    explicit ActionbarSkin(platform::ActionBar* bar);
    ~ActionbarSkin() override;

    void setBackground(const QString& mode);
    QString background() const { return mode_; }

    // The decorations now shown (nullptr when the mode shows none).
    QLabel* barBackground() const { return barBackground_; }
    QLabel* overlay() const { return overlay_; }

    // Removes the decorations and applies the mode again for the bar's current size.
    void applyMode();

private:
    QLabel* addPicture(const QString& name, const QSize& size, const QString& objectName);
    void clearDecorations();

    QPointer<platform::ActionBar> bar_;
    QString mode_ = QStringLiteral("left");
    QLabel* barBackground_ = nullptr;
    QLabel* overlay_ = nullptr;
};

} // namespace pelmora
