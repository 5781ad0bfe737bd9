#pragma once

#include "platform/Screen.h"

namespace pelmora {

class FirstEntry;
class FirstEntrySkin;
class PopCallout;

// The registration screen: the form's logic, its layout for the form factor and the one pop-up
// picker shared by the state and registration-type choices. Full screen, without an action bar.
class FirstEntryScreen : public platform::Screen {
    Q_OBJECT
public:
    explicit FirstEntryScreen(QWidget* parent = nullptr);
    ~FirstEntryScreen() override;

    void showStates();
    void showRegistrationTypes();

    FirstEntry* form() const { return form_; }
    FirstEntrySkin* skin() const { return skin_; }
    PopCallout* popCallout() const { return popCallout_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void onDeactivate();

    FirstEntry* form_;
    PopCallout* popCallout_;
    FirstEntrySkin* skin_;
};

} // namespace pelmora
