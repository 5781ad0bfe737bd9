#pragma once

#include "pelmora/views/kvs/KVSSkin.h"

namespace pelmora {

// The nutritional-assessment layout for phones: the form in one column over the questions, the evaluation
// scrolling.
class KVSPhoneSkin : public KVSSkin {
    Q_OBJECT
public:
    explicit KVSPhoneSkin(QWidget* parent = nullptr);
};

} // namespace pelmora
