/*
 * Makes heading labels known to assistive technology: constructing the first one registers a
 * factory that answers for this class name with an interface of heading role, whose name is the
 * label's accessible name or, when that is empty, its text.
 */
#include "platform/HeadingLabel.h"

#include <QAccessibleWidget>

namespace platform {

namespace {
class AccessibleHeading : public QAccessibleWidget {
public:
    explicit AccessibleHeading(QLabel* label) : QAccessibleWidget(label, QAccessible::Heading) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const auto* label = static_cast<const QLabel*>(widget());
            return label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* factory(const QString& className, QObject* object) {
    if (className == QLatin1String("platform::HeadingLabel"))
        return new AccessibleHeading(static_cast<QLabel*>(object));
    return nullptr;
}
} // namespace

HeadingLabel::HeadingLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    // The static's initializer runs once per process, so later labels don't register the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(&factory);
        return true;
    }();
    (void)installed;
}

} // namespace platform
