#pragma once

#include <QLoggingCategory>

// The composed result mails carry patient data: their diagnostics line goes to this category,
// which is off unless turned on ("pelmora.email.debug=true" in QT_LOGGING_RULES).
Q_DECLARE_LOGGING_CATEGORY(lcEmail)
