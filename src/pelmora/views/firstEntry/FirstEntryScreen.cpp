#include "pelmora/views/firstEntry/FirstEntryScreen.h"

#include "pelmora/views/FirstEntry.h"
#include "pelmora/views/components/DropDownButton.h"
#include "pelmora/views/firstEntry/FirstEntryPhoneSkin.h"
#include "pelmora/views/firstEntry/FirstEntryTabletSkin.h"
#include "pelmora/views/popups/PickerItems.h"
#include "pelmora/views/popups/ScreenPicker.h"

#include <QAbstractButton>
#include <QPointer>

namespace pelmora {

FirstEntryScreen::FirstEntryScreen(QWidget* parent)
    : SkinnedScreen(parent), form_(new FirstEntry(this)),
      skin_(installSkin<FirstEntrySkin, FirstEntryPhoneSkin, FirstEntryTabletSkin>()) {
    setObjectName(QStringLiteral("FirstEntry"));
    setActionBarVisible(false);
    // Made now, so that going to the background closes it from the start.
    picker();
    bindSkin();
}

void FirstEntryScreen::followFormFactor() {
    // The new layout shows the form's values; while a request is on its way the layout in place
    // keeps its busy layer.
    if (form_->isBusy())
        return;
    skin_ = replaceSkin<FirstEntrySkin, FirstEntryPhoneSkin, FirstEntryTabletSkin>();
    bindSkin();
}

void FirstEntryScreen::bindSkin() {
    addBackground(skin_->background());
    skin_->bind(form_);
    connect(skin_->dropDownStates(), &QAbstractButton::clicked, this, &FirstEntryScreen::showStates);
    connect(skin_->dropDownRegistrationTypes(), &QAbstractButton::clicked, this,
            &FirstEntryScreen::showRegistrationTypes);
}

FirstEntryScreen::~FirstEntryScreen() = default;

PopCallout* FirstEntryScreen::popCallout() {
    return picker().callout();
}

void FirstEntryScreen::showStates() {
    showChoices(skin_->dropDownStates(), FirstEntry::states(), &FirstEntry::setSelectedState);
}

void FirstEntryScreen::showRegistrationTypes() {
    showChoices(skin_->dropDownRegistrationTypes(), FirstEntry::registrationTypes(),
                &FirstEntry::setSelectedRegistrationType);
}

void FirstEntryScreen::showChoices(QWidget* anchor, const QStringList& choices,
                                   void (FirstEntry::*choose)(const QString&)) {
    QPointer<FirstEntry> form(form_);
    // Closing without a choice hands no item; the placeholder then stays.
    picker().open(
        anchor, PickerItems::itemsOf(choices),
        [form, choose, choices](const QVariant& item) {
            if (const QString* choice = PickerItems::rowOf(choices, item); form && choice)
                (form->*choose)(*choice);
        },
        ScreenPicker::Options{false, QStringLiteral("auto")});
}

} // namespace pelmora
