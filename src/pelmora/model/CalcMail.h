#pragma once

#include "pelmora/model/MailContent.h"

#include <QDate>
#include <QString>

namespace pelmora {

struct CalcSharedState;
struct CalcVisitState;

// Composes the calculator's result mail from its working state: the CALC template filled in a
// fixed order of 29 replacements, and the subject with the date of sending. Composing changes
// nothing, so a mail can be sent (or printed) again and again.
class CalcMail {
public:
    CalcMail() = delete;

    static MailContent compose(const CalcSharedState& shared, const CalcVisitState& visit, const QDate& date);
    // "Aplicativo Pelmora BR: Calculadora TNE - " and the date as day/month/year, no leading zeros.
    static QString subject(const QDate& date);
    static QString body(const CalcSharedState& shared, const CalcVisitState& visit);
};

} // namespace pelmora
