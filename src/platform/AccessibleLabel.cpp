#include "platform/AccessibleLabel.h"

#include "platform/private/AccessibleLabelText.h"

#include <QAccessible>
#include <QLabel>
#include <QVariant>

namespace platform {

namespace {
const char* const markProperty = "platformAccessibleLabelText";

QAccessibleInterface* factory(const QString& className, QObject* object) {
    // Asked with the most derived class first: an answer there comes before Qt's own for labels.
    if (className != QLatin1String(object->metaObject()->className()) ||
        !object->property(markProperty).toBool())
        return nullptr;
    auto* label = qobject_cast<QLabel*>(object);
    return label ? new AccessibleLabelText(label) : nullptr;
}
} // namespace

void AccessibleLabel::mark(QLabel* label) {
    static const bool installed = [] {
        QAccessible::installFactory(&factory);
        return true;
    }();
    (void)installed;
    if (!label)
        return;
    label->setProperty(markProperty, true);
    // An interface made before the mark (a label made with its text is asked for one as the text
    // is set) gives way to this one.
    QAccessibleInterface* current = QAccessible::queryAccessibleInterface(label);
    if (current && !dynamic_cast<AccessibleLabelText*>(current))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
}

} // namespace platform
