#pragma once

#include <QMetaObject>
#include <QString>
#include <QStringList>
#include <functional>

class QObject;

namespace platform {

// The application-wide style name, words separated by blanks ("lnx phone"). Screens choose their
// layout by asking whether it holds a word.
class StyleName {
public:
    StyleName() = delete;

    static QString current();
    // Sets the name; listeners hear of every change.
    static void set(const QString& name);
    static QStringList words();
    // Whether one of the name's words is `word` (case-insensitive); an empty word never matches.
    static bool matches(const QString& word);

    // Calls `listener` with the new name after every change while `context` lives.
    static QMetaObject::Connection onChanged(QObject* context, std::function<void(const QString&)> listener);
};

} // namespace platform
