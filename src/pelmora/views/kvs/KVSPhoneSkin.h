#pragma once

#include "pelmora/views/kvs/KVSSkin.h"
#include "pelmora/views/kvs/QuestionnairePlacing.h"

namespace pelmora {

// The nutritional-assessment layout for phones: the form in one column over the questions, the evaluation
// scrolling.
class KVSPhoneSkin : public KVSSkin {
    Q_OBJECT
public:
    explicit KVSPhoneSkin(QWidget* parent = nullptr);

protected:
    void placeEvaluation(QWidget* evaluationGroup) override;

private:
    QuestionnairePlacing placing_;
};

} // namespace pelmora
