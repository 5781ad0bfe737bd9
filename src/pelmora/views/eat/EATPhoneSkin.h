#pragma once

#include "pelmora/views/eat/EATSkin.h"
#include "pelmora/views/kvs/QuestionnairePlacing.h"

namespace pelmora {

// The swallowing-screening layout for phones: the form in one column over the statements, the evaluation
// scrolling.
class EATPhoneSkin : public EATSkin {
    Q_OBJECT
public:
    explicit EATPhoneSkin(QWidget* parent = nullptr);

protected:
    void placeEvaluation(QWidget* evaluationGroup) override;

private:
    QuestionnairePlacing placing_;
};

} // namespace pelmora
