#pragma once

#include "pelmora/views/kvs/QuestionnaireSkin.h"

class QLabel;

namespace pelmora {

class EAT;

// The swallowing-screening layouts' common part: the questionnaire's parts plus the attention
// notice (lblAttention), placed as the fourth element of evaluationGroup for a score of 3 or more
// and taken out below 3.
class EATSkin : public QuestionnaireSkin {
    Q_OBJECT
public:
    static constexpr int attentionPosition = 3;

    EATSkin(bool phone, QWidget* parent);

    void bind(EAT* eat);

    // Built with the evaluation (nullptr until then).
    QLabel* lblAttention() const { return lblAttention_; }

protected:
    void addEvaluationParts() override;
    void showEvaluationParts() override;

private:
    void showAttention(bool shown);

    EAT* eat_ = nullptr;
    QLabel* lblAttention_ = nullptr;
};

} // namespace pelmora
