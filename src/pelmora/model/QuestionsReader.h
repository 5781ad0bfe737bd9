#pragma once

#include "pelmora/model/QuizItem.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace pelmora {

// Reads a questionnaire document (a property list: one array of dicts, each with "number",
// "question", "arrayAsk" and "arrayValue") into item records. Both questionnaire screens use it.
class QuestionsReader {
public:
    QuestionsReader() = delete;

    // Every dict in document order. A dict's children are read in pairs, key then value; the
    // values of "arrayAsk" come from the element two places after it ("arrayValue"). A document
    // that is not well formed gives the items read before the fault.
    static QList<QuizItem> parseQuestions(const QString& document);

    // The options of one item: text j with value j, all sharing the item's group. A missing
    // value reads as an empty text (zero points).
    static QList<QuizOption> parseXMLArray(const QStringList& asks, const QStringList& values,
                                           const std::shared_ptr<AnswerGroup>& group);
};

} // namespace pelmora
