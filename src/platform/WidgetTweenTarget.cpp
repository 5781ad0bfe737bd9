/*
 * Maps the tween properties "x" and "y" to a widget's position, and presents the widget as a
 * display container. Both sides hold guarded pointers, so after the widget is deleted reads give 0
 * and writes do nothing. Positions are whole pixels, so get() returns the rounded position, not
 * the exact value last set.
 */
#include "platform/WidgetTweenTarget.h"

#include <QCoreApplication>
#include <QStringList>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Holds its own guard on the widget, so it can outlive both the widget and the target that made
// it.
class WidgetContainer : public trelix::StageUtil::Container {
public:
    explicit WidgetContainer(QWidget* widget) : widget_(widget) {}

    std::shared_ptr<const Container> displayRoot() const override {
        // isVisible() is also false while a parent is hidden, so such a widget has no display
        // root.
        if (!widget_ || !widget_->isVisible())
            return nullptr;
        // Each call builds a new container, so two results for one window are different objects.
        return std::make_shared<WidgetContainer>(widget_->window());
    }

    std::string loadAddress() const override {
        return QUrl::fromLocalFile(QCoreApplication::applicationFilePath()).toString().toStdString();
    }

    std::map<std::string, std::string> parameters() const override {
        return WidgetTweenTarget::launchParameters(QCoreApplication::arguments());
    }

private:
    QPointer<QWidget> widget_;
};

} // namespace

WidgetTweenTarget::WidgetTweenTarget(QWidget* widget) : widget_(widget) {}

bool WidgetTweenTarget::has(const std::string& property) const {
    return widget_ && (property == "x" || property == "y");
}

double WidgetTweenTarget::get(const std::string& property) const {
    if (!widget_)
        return 0;
    if (property == "x")
        return widget_->x();
    if (property == "y")
        return widget_->y();
    // An unknown property reads 0, just like a widget at the origin; has() tells them apart.
    return 0;
}

// Halves round away from zero: 2.5 moves to 3 and -2.5 to -3. The finite test must come first, as
// clamp would pass NaN on to lround.
void WidgetTweenTarget::set(const std::string& property, double value) {
    if (!widget_ || !std::isfinite(value))
        return;
    // Far beyond any screen, but inside the range of a widget coordinate.
    const int v = static_cast<int>(std::lround(std::clamp(value, -1.0e9, 1.0e9)));
    if (property == "x")
        widget_->move(v, widget_->y());
    else if (property == "y")
        widget_->move(widget_->x(), v);
}

std::shared_ptr<const trelix::StageUtil::Container> WidgetTweenTarget::displayRoot() const {
    return WidgetContainer(widget_).displayRoot();
}

std::map<std::string, std::string> WidgetTweenTarget::launchParameters(const QStringList& arguments) {
    std::map<std::string, std::string> params;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        // The length test skips a bare "--", which has no name.
        if (!arguments[i].startsWith(QStringLiteral("--")) || arguments[i].size() < 3)
            continue;
        const QString option = arguments[i].mid(2);
        // Splits at the first "=": "--a=b=c" gives "a" the value "b=c", "--a=" gives an empty
        // value, and "--=x" is skipped. A repeated name keeps its last value.
        const qsizetype eq = option.indexOf(QLatin1Char('='));
        if (eq < 0)
            params[option.toStdString()] = "true";
        else if (eq > 0)
            params[option.left(eq).toStdString()] = option.mid(eq + 1).toStdString();
    }
    return params;
}

std::shared_ptr<const trelix::StageUtil::Container> WidgetTweenTarget::container() const {
    return std::make_shared<WidgetContainer>(widget_);
}

} // namespace platform
