#pragma once

#include "pelmora/model/QuestionsDocument.h"

#include <QList>
#include <QString>

namespace pelmora {

// The nutritional-assessment questionnaire (KVS): screening items A to F and assessment items G
// to R. In every item the option worth 0 points is the worst state and the highest the best, so a
// low total means malnourished. Item K opens with three yes/no markers whose count its options
// score.
class KVSQuestions {
public:
    KVSQuestions() = delete;

    // The content table, item by item.
    static const QList<QuestionsDocument::Entry>& entries();
    // The property-list document the screen reads.
    static const QString DATA;
};

} // namespace pelmora
