/*
 * Answers at once whether the application's list or web page is up, without waiting, so a caller
 * can ask repeatedly until it is.
 */
#include "support/SectionPages.h"

#include "pelmora/control/WebView.h"
#include "platform/ListView.h"
#include "platform/Screen.h"
#include "platform/ScreenNavigator.h"

#include <algorithm>

namespace bench {

bool listShown(platform::ScreenNavigator* nav) {
    platform::Screen* screen = nav ? nav->activeScreen() : nullptr;
    if (!screen)
        return false;
    // The search covers the whole tree below the screen, so nested lists count too; one that is
    // visible and has entries is enough.
    const auto lists = screen->findChildren<platform::ListView*>();
    return std::any_of(lists.begin(), lists.end(),
                       [](const platform::ListView* l) { return l->isVisible() && l->count() > 0; });
}

bool webPageShown() {
    return pelmora::WebView::hasContent() && pelmora::WebView::nativeView() &&
           pelmora::WebView::nativeView()->isAttached();
}

} // namespace bench
