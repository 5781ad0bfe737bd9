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
    QLabel* barBackground() const { return shownBackground_; }
    QLabel* overlay() const { return shownOverlay_; }

    // Takes the decorations away and applies the mode again for the bar's current size.
    void applyMode();

private:
    QLabel* makePicture(const QString& name, const QString& objectName);
    void place(QLabel* picture, const QRect& rect);

    QPointer<platform::ActionBar> bar_;
    QString mode_ = QStringLiteral("left");
    // The four pictures are made once and shown as the mode needs them.
    QLabel* whiteBar_;
    QLabel* leftOverlay_;
    QLabel* rightBar_;
    QLabel* rightOverlay_;
    QLabel* shownBackground_ = nullptr;
    QLabel* shownOverlay_ = nullptr;
};

} // namespace pelmora
