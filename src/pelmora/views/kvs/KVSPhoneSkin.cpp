/*
 * Forms the phone variant by handing both the screen parts and the later evaluation group to
 * placing_.
 */
#include "pelmora/views/kvs/KVSPhoneSkin.h"

namespace pelmora {

KVSPhoneSkin::KVSPhoneSkin(QWidget* parent) : KVSSkin(true, parent), placing_(this) {
    setObjectName(QStringLiteral("KVSPhoneSkin"));
    placing_.placePhone();
}

void KVSPhoneSkin::placeEvaluation(QWidget* evaluationGroup) {
    placing_.placePhoneEvaluation(evaluationGroup);
}

} // namespace pelmora
