#pragma once

#include "pelmora/views/kvs/KVSSkin.h"

namespace pelmora {

// The nutritional-assessment layout for tablets: the form and the questions use the width; the evaluation
// stands beside a picture.
class KVSTabletSkin : public KVSSkin {
    Q_OBJECT
public:
    explicit KVSTabletSkin(QWidget* parent = nullptr);
};

} // namespace pelmora
