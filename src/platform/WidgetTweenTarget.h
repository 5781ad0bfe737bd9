#pragma once

#include "trelix/tween/TweenTarget.h"
#include "trelix/util/StageUtil.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <map>
#include <memory>
#include <string>

namespace platform {

// Lets a tween move a widget: its position inside its parent as the properties "x" and "y".
// The widget is watched, not owned; once it is deleted the target has no properties.
class WidgetTweenTarget : public trelix::TweenTarget {
public:
    explicit WidgetTweenTarget(QWidget* widget);

    bool has(const std::string& property) const override;
    double get(const std::string& property) const override;
    // Moves the widget to the nearest whole pixel; values that are not finite are ignored.
    void set(const std::string& property, double value) override;
    bool isDisplayElement() const override { return true; }
    // The widget's window while the widget is shown, otherwise null.
    std::shared_ptr<const trelix::StageUtil::Container> displayRoot() const override;

    // The widget seen as a display container, for StageUtil::init. Its load address is the
    // program's file address; its launch parameters are the "--name=value" arguments of the
    // program ("--name" alone reads "true").
    std::shared_ptr<const trelix::StageUtil::Container> container() const;

    QWidget* widget() const { return widget_; }

    // Launch parameters read from program arguments: "--name=value", and "--name" alone as "true";
    // the first argument (the program) and any other argument are skipped.
    static std::map<std::string, std::string> launchParameters(const QStringList& arguments);

private:
    QPointer<QWidget> widget_;
};

} // namespace platform
