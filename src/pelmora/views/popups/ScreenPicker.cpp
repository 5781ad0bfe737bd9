#include "pelmora/views/popups/ScreenPicker.h"

#include "pelmora/views/popups/PopCallout.h"
#include "platform/ApplicationLifecycle.h"
#include "platform/ListView.h"
#include "platform/Screen.h"

namespace pelmora {

ScreenPicker::ScreenPicker(platform::Screen* host)
    : QObject(host), host_(host), callout_(new PopCallout(host)) {
    connect(host, &platform::Screen::viewDeactivate, this, &ScreenPicker::close);
    if (auto* lifecycle = platform::ApplicationLifecycle::instance())
        connect(lifecycle, &platform::ApplicationLifecycle::deactivate, this, &ScreenPicker::close);
}

ScreenPicker::~ScreenPicker() = default;

void ScreenPicker::open(QWidget* anchor, const QVariantList& items, Pick onPick) {
    open(anchor, items, std::move(onPick), Options{});
}

void ScreenPicker::open(QWidget* anchor, const QVariantList& items, Pick onPick, const Options& options) {
    if (!anchor)
        return;
    // An opening belongs to one anchor: an open picker ends its opening without a pick first.
    close();
    callout_->setHorizontalPosition(options.horizontalPosition);
    // The list is read out under the name of the control that opened it ("Estado").
    const QString name = anchor->accessibleName();
    callout_->list()->setAccessibleName(name.isEmpty() ? QStringLiteral("Opções") : name);
    callout_->setData(items);
    callout_->setCallBack([onPick = std::move(onPick)](const QVariant& item) {
        if (!onPick || !item.isValid())
            return;
        if (item.typeId() == QMetaType::QString && item.toString().isEmpty())
            return;
        onPick(item);
    });
    callout_->open(anchor, options.modal);
}

void ScreenPicker::close() {
    if (callout_->isOpen())
        callout_->close(false);
}

bool ScreenPicker::isOpen() const {
    return callout_->isOpen();
}

} // namespace pelmora
