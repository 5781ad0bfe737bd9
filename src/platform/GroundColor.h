#pragma once

#include <QColor>
#include <QObject>

class QWidget;

namespace platform {

// Fills a widget's ground with one colour. Once the widget is shown, a ground that its parents
// already give it in that colour (a screen in a white shell) is kept as inherited, without a palette
// of its own: screens made anew at every visit then share one palette, and with it the style's
// cached pictures of their controls, which the style keys by palette. Elsewhere the widget gets a
// palette with that ground.
class GroundColor : public QObject {
    Q_OBJECT
public:
    static void apply(QWidget* widget, const QColor& color);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    GroundColor(QWidget* widget, const QColor& color);
    void settle();

    QWidget* widget_;
    QColor color_;
};

} // namespace platform
