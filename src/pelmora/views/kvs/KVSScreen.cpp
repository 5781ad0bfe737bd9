#include "pelmora/views/kvs/KVSScreen.h"

#include "pelmora/model/SectionNames.h"
#include "pelmora/views/KVS.h"
#include "pelmora/views/kvs/KVSPhoneSkin.h"
#include "pelmora/views/kvs/KVSTabletSkin.h"

namespace pelmora {

KVSScreen::KVSScreen(const AppServices& services, QWidget* parent)
    : QuestionnaireScreen(SectionNames::title(Section::KVS), parent), kvs_(new KVS(services, this)),
      skin_(installSkin<KVSSkin, KVSPhoneSkin, KVSTabletSkin>()) {
    setObjectName(QStringLiteral("KvsScreen"));
    skin_->bind(kvs_);
    follow(kvs_);
}

KVSScreen::~KVSScreen() = default;

void KVSScreen::followFormFactor() {
    // The answers and the patient live in the logic; the new layout shows them and its state.
    skin_ = replaceSkin<KVSSkin, KVSPhoneSkin, KVSTabletSkin>();
    skin_->bind(kvs_);
    relayout(SectionNames::title(Section::KVS));
}

} // namespace pelmora
