#pragma once

#include "pelmora/views/eat/EATSkin.h"
#include "pelmora/views/kvs/QuestionnairePlacing.h"

namespace pelmora {

// The swallowing-screening layout for tablets: the form and the statements use the width; the evaluation
// stands beside a picture.
class EATTabletSkin : public EATSkin {
    Q_OBJECT
public:
    explicit EATTabletSkin(QWidget* parent = nullptr);

protected:
    void placeEvaluation(QWidget* evaluationGroup) override;

private:
    QuestionnairePlacing placing_;
};

} // namespace pelmora
