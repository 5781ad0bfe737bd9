#pragma once

#include "pelmora/views/kvs/KVSSkin.h"
#include "pelmora/views/kvs/QuestionnairePlacing.h"

namespace pelmora {

// The nutritional-assessment layout for tablets: the form and the questions use the width; the evaluation
// stands beside a picture.
class KVSTabletSkin : public KVSSkin {
    Q_OBJECT
public:
    explicit KVSTabletSkin(QWidget* parent = nullptr);

protected:
    void placeEvaluation(QWidget* evaluationGroup) override;

private:
    QuestionnairePlacing placing_;
};

} // namespace pelmora
