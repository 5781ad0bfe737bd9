#pragma once

#include "pelmora/views/SkinnedScreen.h"

namespace pelmora {

class FirstEntry;
class FirstEntrySkin;
class PopCallout;

// The registration screen: the form's logic, its layout for the form factor and the one pop-up
// picker shared by the state and registration-type choices. Full screen, without an action bar.
class FirstEntryScreen : public SkinnedScreen {
    Q_OBJECT
public:
    explicit FirstEntryScreen(QWidget* parent = nullptr);
    ~FirstEntryScreen() override;

    void showStates();
    void showRegistrationTypes();

    FirstEntry* form() const { return form_; }
    FirstEntrySkin* skin() const { return skin_; }
    PopCallout* popCallout();

protected:
    void followFormFactor() override;

private:
    void bindSkin();
    // Opens the picker at `anchor` with `choices`; a pick goes to `choose` of the form.
    void showChoices(QWidget* anchor, const QStringList& choices, void (FirstEntry::*choose)(const QString&));

    FirstEntry* form_;
    FirstEntrySkin* skin_;
};

} // namespace pelmora
