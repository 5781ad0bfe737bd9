/*
 * Forms the tablet variant by handing both the screen parts and the later evaluation group to
 * placing_.
 */
#include "pelmora/views/eat/EATTabletSkin.h"

namespace pelmora {

EATTabletSkin::EATTabletSkin(QWidget* parent) : EATSkin(false, parent), placing_(this) {
    setObjectName(QStringLiteral("EATTabletSkin"));
    placing_.placeTablet();
}

void EATTabletSkin::placeEvaluation(QWidget* evaluationGroup) {
    placing_.placeTabletEvaluation(evaluationGroup);
}

} // namespace pelmora
