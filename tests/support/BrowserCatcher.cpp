/*
 * Diverts https addresses opened through QDesktopServices into a list, from construction until the
 * destructor removes the handler again.
 */
#include "support/BrowserCatcher.h"

#include <QDesktopServices>

namespace pelmora::test {

BrowserCatcher::BrowserCatcher() {
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
}

BrowserCatcher::~BrowserCatcher() {
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

void BrowserCatcher::open(const QUrl& url) {
    opened.push_back(url);
}

} // namespace pelmora::test
