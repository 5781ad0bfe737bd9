#pragma once

#include "pelmora/model/AnswerGroup.h"

#include <QString>
#include <memory>

namespace pelmora {

// One option of a questionnaire item: its text, its point value text, and the item's choice group.
struct QuizOption {
    // The value that marks an information line: shown as text, never selectable, never counted.
    static inline const QString INFORMATION_VALUE = QStringLiteral("33");

    QString question;
    QString value;
    std::shared_ptr<AnswerGroup> group;

    bool isInformation() const { return value == INFORMATION_VALUE; }
    // The numeric value the text spells ("0.5" -> 0.5).
    double points() const;
    // What the option row shows and the mails quote: "0.5 = text", "2.0 = text"; an information
    // line shows its text alone.
    QString label() const;
};

} // namespace pelmora
