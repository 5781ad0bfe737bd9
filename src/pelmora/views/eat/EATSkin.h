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

    explicit EATSkin(QWidget* parent = nullptr);

    void bind(EAT* eat);

    QLabel* lblAttention() const { return lblAttention_; }

private:
    void showAttention(bool shown);

    QLabel* lblAttention_;
};

} // namespace pelmora
