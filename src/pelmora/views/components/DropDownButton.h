#pragma once

#include <QAbstractButton>
#include <QColor>

class QLabel;

namespace pelmora {

// Looks like a drop-down field: an outlined rectangle with the current value and a down arrow.
// The host handles the tap (usually by opening its pop-up picker anchored here).
class DropDownButton : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
public:
    static constexpr int fixedHeight = 50;

    explicit DropDownButton(QWidget* parent = nullptr);

    QString label() const;
    void setLabel(const QString& label);

    QColor borderColor() const { return borderColor_; }
    void setBorderColor(const QColor& color);
    // Line width of the outline; 0 draws the thinnest line the screen can show.
    int borderWeight() const { return borderWeight_; }
    void setBorderWeight(int weight);

    QSize sizeHint() const override;

Q_SIGNALS:
    void labelChanged(const QString& label);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* text_;
    QWidget* arrow_;
    QColor borderColor_;
    int borderWeight_ = 0;
};

} // namespace pelmora
