/*
 * Lays out the tablet page in the constructor and passes the evaluation, made later, to the same
 * placing_.
 */
#include "pelmora/views/kvs/KVSTabletSkin.h"

namespace pelmora {

KVSTabletSkin::KVSTabletSkin(QWidget* parent) : KVSSkin(false, parent), placing_(this) {
    setObjectName(QStringLiteral("KVSTabletSkin"));
    placing_.placeTablet();
}

void KVSTabletSkin::placeEvaluation(QWidget* evaluationGroup) {
    placing_.placeTabletEvaluation(evaluationGroup);
}

} // namespace pelmora
