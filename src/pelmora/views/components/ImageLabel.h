#pragma once

#include <QWidget>

class QLabel;

namespace pelmora {

// A title strip: a background, the strip picture and one line of text over them.
class ImageLabel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
public:
    explicit ImageLabel(QWidget* parent = nullptr);

    QString label() const;
    void setLabel(const QString& label);

    QSize sizeHint() const override;

Q_SIGNALS:
    void labelChanged(const QString& label);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* text_;
};

} // namespace pelmora
