/*
 * Defines the mail log category, whose debug messages start disabled.
 */
#include "pelmora/util/EmailLog.h"

Q_LOGGING_CATEGORY(lcEmail, "pelmora.email", QtInfoMsg)
