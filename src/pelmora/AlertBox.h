#pragma once

#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <functional>

namespace pelmora {

// The desktop's alert window: a message box that never grows wider than the window it belongs to
// (its text wraps, long addresses included), and that keeps the focus while it is up, so Enter
// and Escape reach it even after a click on the window behind it.
class AlertBox : public QMessageBox {
    Q_OBJECT
public:
    // Room kept free on each side of the box inside its window.
    static constexpr int sideMargin = 12;

    AlertBox(const QString& title, const QString& message, QWidget* parent);
    // With a button per choice in place of "OK": the first is the default, the last one closes
    // (Escape presses it). `chosen` gets the index of the button pressed.
    AlertBox(const QString& title, const QString& message, const QStringList& choices,
             std::function<void(int)> chosen, QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitToWindow();
    // Centres the box over the window it belongs to.
    void centreOver(QWidget* owner);
    // Whether the box lies over the window it belongs to, its sides within the window's.
    bool liesOver(const QWidget* owner) const;
    // Brings the box back over its window when something placed it elsewhere; the soon form does
    // so once the events at hand are handled.
    void keepOverOwner();
    void keepOverOwnerSoon();
    void keepFocus();

    static constexpr int maxReplacements = 3;
    static constexpr int placeWatchInterval = 250; // ms
    bool fitting_ = false;
    bool recentring_ = false;
    int replacements_ = 0;
    QTimer placeWatch_;
};

} // namespace pelmora
