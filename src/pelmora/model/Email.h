#pragma once

#include <QString>

namespace pelmora {

// Every result-mail template as a static HTML fragment, and the one value escaping that all
// three mails use. Templates are never changed: a sender copies one and replaces placeholders.
class Email {
public:
    Email() = delete;

    // Calculator result and its five interchangeable detail fragments.
    static const QString CALC;
    static const QString HarrisDetails;
    static const QString FormulaBolsoDetails;
    static const QString InfusionDetails;
    static const QString InfusionContinuedDetails;
    static const QString InfusionIntermittentDetails;

    // Nutritional-assessment (KVS) and swallowing-screening (EAT-10) results.
    static const QString KVS;
    static const QString EAT;

    // A typed or stored value made safe for a mail body: "&", "<", ">", '"' and "@" become
    // entities, so a value is never read as markup nor as a placeholder by a later replacement.
    static QString escape(const QString& value);

    // Replaces the first occurrence of placeholder in text by value (taken literally).
    static void replaceFirst(QString& text, const QString& placeholder, const QString& value);
};

} // namespace pelmora
