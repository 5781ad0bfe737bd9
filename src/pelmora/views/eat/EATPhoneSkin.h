#pragma once

#include "pelmora/views/eat/EATSkin.h"

namespace pelmora {

// The swallowing-screening layout for phones: the form in one column over the statements, the evaluation
// scrolling.
class EATPhoneSkin : public EATSkin {
    Q_OBJECT
public:
    explicit EATPhoneSkin(QWidget* parent = nullptr);
};

} // namespace pelmora
