#pragma once

#include <QString>

namespace pelmora {

// One row of a questionnaire's evaluation: its title, its maximum note and the value text.
struct EvaluationRow {
    QString lbl1;
    QString lbl2;
    QString lbl3;

    friend bool operator==(const EvaluationRow&, const EvaluationRow&) = default;
};

} // namespace pelmora
