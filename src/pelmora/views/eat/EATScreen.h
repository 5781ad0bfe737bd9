#pragma once

#include "pelmora/views/kvs/QuestionnaireScreen.h"

namespace pelmora {

class AppServices;
class EAT;
class EATSkin;

// The swallowing-screening screen: the EAT-10 logic with its phone or tablet layout.
class EATScreen : public QuestionnaireScreen {
    Q_OBJECT
public:
    // The services are handed to the logic; they outlive the screen.
    explicit EATScreen(const AppServices& services, QWidget* parent = nullptr);
    ~EATScreen() override;

    EAT* eat() const { return eat_; }
    EATSkin* skin() const { return skin_; }

protected:
    void followFormFactor() override;

private:
    EAT* eat_;
    EATSkin* skin_;
};

} // namespace pelmora
