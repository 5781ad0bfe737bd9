/*
 * Keeps one process-wide style name in a hidden QObject and tells listeners when it changes.
 * Reads, writes and subscriptions all go through that single object, which is created on first
 * use.
 */
#include "platform/StyleName.h"

#include <QObject>

namespace platform {

namespace {

// Carries the change notice; lives for the whole process.
class StyleNameNotifier : public QObject {
    Q_OBJECT
public:
    QString name;
Q_SIGNALS:
    void changed(const QString& name);
};

StyleNameNotifier& notifier() {
    static StyleNameNotifier instance;
    return instance;
}

} // namespace

QString StyleName::current() {
    return notifier().name;
}

void StyleName::set(const QString& name) {
    StyleNameNotifier& n = notifier();
    if (n.name == name)
        return;
    // Stored before the signal, so a listener that calls current() or matches() already sees the
    // new name.
    n.name = name;
    Q_EMIT n.changed(name);
}

QStringList StyleName::words() {
    return current().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

bool StyleName::matches(const QString& word) {
    if (word.trimmed().isEmpty())
        return false;
    const QStringList all = words();
    for (const QString& w : all) {
        // Whole words are compared: with "lnx phone", "PHONE" matches but "pho" does not.
        if (w.compare(word.trimmed(), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QMetaObject::Connection StyleName::onChanged(QObject* context, std::function<void(const QString&)> listener) {
    if (!context || !listener)
        return {};
    return QObject::connect(&notifier(), &StyleNameNotifier::changed, context, std::move(listener));
}

} // namespace platform

#include "StyleName.moc"
