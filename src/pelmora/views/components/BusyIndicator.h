#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace platform {
class BusySpinner;
}

namespace pelmora {

// A busy layer: covers its parent entirely, dims it, and shows a card in the middle with a
// spinner, a caption and, when the host allows it, a "Cancelar" button. While shown it takes
// every touch meant for what lies under it. The card is opaque, so the spinner never lies over a
// field's text.
class BusyIndicator : public QWidget {
    Q_OBJECT
public:
    explicit BusyIndicator(QWidget* parent);

    platform::BusySpinner* spinner() const { return spinner_; }
    QWidget* card() const { return card_; }
    QPushButton* cancelButton() const { return cancel_; }

    // Offers "Cancelar" on the card; a tap on it emits cancelRequested.
    void setCancelable(bool cancelable);
    bool isCancelable() const;
    // Whether what lies under the layer is dimmed (a page that has nothing to show yet is not).
    void setDimmed(bool dimmed);

Q_SIGNALS:
    void cancelRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void cover();

    QWidget* card_;
    platform::BusySpinner* spinner_;
    QLabel* caption_;
    QPushButton* cancel_;
    bool dimmed_ = true;
};

} // namespace pelmora
