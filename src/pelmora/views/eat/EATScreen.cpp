#include "pelmora/views/eat/EATScreen.h"

#include "pelmora/model/SectionNames.h"
#include "pelmora/views/EAT.h"
#include "pelmora/views/eat/EATPhoneSkin.h"
#include "pelmora/views/eat/EATTabletSkin.h"

namespace pelmora {

EATScreen::EATScreen(const AppServices& services, QWidget* parent)
    : QuestionnaireScreen(SectionNames::title(Section::EAT), parent), eat_(new EAT(services, this)),
      skin_(installSkin<EATSkin, EATPhoneSkin, EATTabletSkin>()) {
    setObjectName(QStringLiteral("EatScreen"));
    skin_->bind(eat_);
    follow(eat_);
}

EATScreen::~EATScreen() = default;

void EATScreen::followFormFactor() {
    // The answers and the patient live in the logic; the new layout shows them and its state.
    skin_ = replaceSkin<EATSkin, EATPhoneSkin, EATTabletSkin>();
    skin_->bind(eat_);
    relayout(SectionNames::title(Section::EAT));
}

} // namespace pelmora
