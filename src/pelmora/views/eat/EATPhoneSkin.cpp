/*
 * Builds the questionnaire's phone layout by leaving the placing of form and evaluation group to
 * placing_.
 */
#include "pelmora/views/eat/EATPhoneSkin.h"

namespace pelmora {

EATPhoneSkin::EATPhoneSkin(QWidget* parent) : EATSkin(true, parent), placing_(this) {
    setObjectName(QStringLiteral("EATPhoneSkin"));
    placing_.placePhone();
}

void EATPhoneSkin::placeEvaluation(QWidget* evaluationGroup) {
    placing_.placePhoneEvaluation(evaluationGroup);
}

} // namespace pelmora
