/*
 * Passes the address to the desktop's URL service; a refusal raises an alert with the address in
 * display form, which omits any password.
 */
#include "pelmora/control/ExternalBrowser.h"

#include "pelmora/views/popups/Alert.h"

#include <QDesktopServices>
#include <QUrl>

namespace pelmora {

bool ExternalBrowser::open(const QUrl& address) {
    if (QDesktopServices::openUrl(address))
        return true;
    Alert::show(QStringLiteral("Aviso"),
                QStringLiteral("Não foi possível abrir o navegador.\n%1").arg(address.toDisplayString()));
    return false;
}

} // namespace pelmora
