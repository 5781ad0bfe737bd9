#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace pelmora {

// Writes a questionnaire's content table as the property-list document that the screens read:
// root plist version "1.0", one array, one dict per item with "number", "question", "arrayAsk"
// and "arrayValue" in that order.
class QuestionsDocument {
public:
    struct Entry {
        QString number;
        QString question;
        QStringList asks;
        QStringList values;
    };

    QuestionsDocument() = delete;

    static QString write(const QList<Entry>& entries);
};

} // namespace pelmora
