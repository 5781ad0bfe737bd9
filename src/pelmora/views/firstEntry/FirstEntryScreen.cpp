#include "pelmora/views/firstEntry/FirstEntryScreen.h"

#include "pelmora/util/MobileUtil.h"
#include "pelmora/views/FirstEntry.h"
#include "pelmora/views/components/DropDownButton.h"
#include "pelmora/views/firstEntry/FirstEntryPhoneSkin.h"
#include "pelmora/views/firstEntry/FirstEntryTabletSkin.h"
#include "pelmora/views/popups/PopCallout.h"
#include "pelmora/views/skins/Background.h"
#include "platform/ApplicationLifecycle.h"

#include <QAbstractButton>
#include <QPointer>

namespace pelmora {

FirstEntryScreen::FirstEntryScreen(QWidget* parent)
    : platform::Screen(parent), form_(new FirstEntry(this)), popCallout_(new PopCallout(this)),
      skin_(MobileUtil::isPhone() ? static_cast<FirstEntrySkin*>(new FirstEntryPhoneSkin(this))
                                  : static_cast<FirstEntrySkin*>(new FirstEntryTabletSkin(this))) {
    setObjectName(QStringLiteral("FirstEntry"));
    setActionBarVisible(false);
    new Background(skin_->background());
    skin_->bind(form_);
    connect(skin_->dropDownStates(), &QAbstractButton::clicked, this, &FirstEntryScreen::showStates);
    connect(skin_->dropDownRegistrationTypes(), &QAbstractButton::clicked, this,
            &FirstEntryScreen::showRegistrationTypes);
    connect(skin_->btnSend(), &QAbstractButton::clicked, form_, &FirstEntry::send);
    connect(skin_->btnSkip(), &QAbstractButton::clicked, form_, &FirstEntry::skip);
    if (auto* lifecycle = platform::ApplicationLifecycle::instance())
        connect(lifecycle, &platform::ApplicationLifecycle::deactivate, this,
                &FirstEntryScreen::onDeactivate);
}

FirstEntryScreen::~FirstEntryScreen() = default;

void FirstEntryScreen::showStates() {
    QVariantList items;
    for (const QString& state : FirstEntry::states())
        items << state;
    popCallout_->setData(items);
    QPointer<FirstEntry> form(form_);
    popCallout_->setCallBack([form](const QVariant& item) {
        // Closing without a choice hands no item; the placeholder then stays.
        if (form && item.isValid() && !item.toString().isEmpty())
            form->setSelectedState(item.toString());
    });
    popCallout_->open(skin_->dropDownStates(), false);
}

void FirstEntryScreen::showRegistrationTypes() {
    QVariantList items;
    for (const QString& type : FirstEntry::registrationTypes())
        items << type;
    popCallout_->setData(items);
    QPointer<FirstEntry> form(form_);
    popCallout_->setCallBack([form](const QVariant& item) {
        if (form && item.isValid() && !item.toString().isEmpty())
            form->setSelectedRegistrationType(item.toString());
    });
    popCallout_->open(skin_->dropDownRegistrationTypes(), false);
}

void FirstEntryScreen::onDeactivate() {
    // Sent to the background while shown: the picker closes without a choice.
    if (isVisible() && popCallout_->isOpen())
        popCallout_->close(false);
}

void FirstEntryScreen::resizeEvent(QResizeEvent* event) {
    platform::Screen::resizeEvent(event);
    skin_->setGeometry(rect());
}

} // namespace pelmora
