#pragma once

#include <QString>

class QCoreApplication;

namespace pelmora {

// Qt's own texts (the print and file dialogs, the standard buttons of alerts) in Brazilian
// Portuguese, whatever the system's language, as the rest of the interface is.
class QtTranslations {
public:
    QtTranslations() = delete;

    static inline const QString catalogue = QStringLiteral("qtbase_pt_BR");

    // Loads the catalogue from Qt's translation folder into the application; false, with a warning,
    // when it is not installed.
    static bool install(QCoreApplication& app);
};

} // namespace pelmora
