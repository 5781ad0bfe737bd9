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

protected:
    // The bar came on screen: its decorations are made now.
    void showEvent(QShowEvent* event) override;

private:
    // The decoration picture in the slot, made the first time a mode shows it.
    QLabel* picture(QLabel*& slot, const QString& name, const QString& objectName);
    void place(QLabel* picture, const QRect& rect);

    QPointer<platform::ActionBar> bar_;
    QString mode_ = QStringLiteral("left");
    // The four pictures are made once, when a mode first shows them, and reused.
    QLabel* whiteBar_ = nullptr;
    QLabel* leftOverlay_ = nullptr;
    QLabel* rightBar_ = nullptr;
    QLabel* rightOverlay_ = nullptr;
    QLabel* shownBackground_ = nullptr;
    QLabel* shownOverlay_ = nullptr;
};

} // namespace pelmora
