/*
 * Defers a rebuild to the event loop when the shown form factor no longer matches the measured
 * one. changed() filters and queues at most one call at a time, and the queued call checks again
 * before it runs follow_.
 */
#include "pelmora/views/components/FormFactorFollow.h"

#include "pelmora/util/MobileUtil.h"
#include "platform/Stage.h"

#include <QMetaObject>
#include <QWidget>

namespace pelmora {

FormFactorFollow::FormFactorFollow(QWidget* owner, std::function<std::optional<bool>()> shownPhone,
                                   std::function<void()> follow)
    : owner_(owner), shownPhone_(std::move(shownPhone)), follow_(std::move(follow)) {}

void FormFactorFollow::changed() {
    const platform::Stage* stage = platform::Stage::instance();
    if (!stage || stage->isEmulatingScreen() || !stage->contains(owner_))
        return;
    if (pending_ || !differs())
        return;
    pending_ = true;
    // Queued on the owner, so nothing runs once it is gone.
    QMetaObject::invokeMethod(
        owner_,
        [this] {
            pending_ = false;
            // A resize from tablet to phone and back before this runs leaves nothing to trade.
            if (differs())
                follow_();
        },
        Qt::QueuedConnection);
}

bool FormFactorFollow::differs() const {
    const std::optional<bool> shown = shownPhone_();
    // An empty optional counts as no difference, so nothing is traded before something is built.
    return shown && *shown != MobileUtil::isPhone();
}

} // namespace pelmora
