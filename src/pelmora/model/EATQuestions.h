#pragma once

#include "pelmora/model/QuestionsDocument.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace pelmora {

// The swallowing-screening questionnaire (EAT-10): ten statements, each answered on one scale
// from "no problem" (0 points) to "a severe problem" (4 points).
class EATQuestions {
public:
    EATQuestions() = delete;

    // The ten statements, items "1" to "10" in order; the result mail quotes the same texts.
    static const QStringList& questions();
    // The five steps of the answer scale, worth 0 to 4.
    static const QStringList& scale();
    static QList<QuestionsDocument::Entry> entries();
    // The property-list document the screen reads.
    static const QString DATA;
};

} // namespace pelmora
