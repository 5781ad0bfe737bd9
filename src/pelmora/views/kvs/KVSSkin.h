#pragma once

#include "pelmora/views/kvs/QuestionnaireSkin.h"

namespace pelmora {

class KVS;

// The nutritional-assessment layouts' common part: the questionnaire's parts plus weight (kg)
// and height (cm) in the form and the band legend (legendGroup) under the verdict, shown for
// every verdict but the normal one.
class KVSSkin : public QuestionnaireSkin {
    Q_OBJECT
public:
    KVSSkin(bool phone, QWidget* parent);

    void bind(KVS* kvs);

    platform::TextInput* kg() const { return kg_; }
    platform::TextInput* cm() const { return cm_; }
    // Built with the evaluation (nullptr until then).
    QWidget* legendGroup() const { return legendGroup_; }

protected:
    void addEvaluationParts() override;
    void showEvaluationParts() override;

private:
    KVS* kvs_ = nullptr;
    platform::TextInput* kg_;
    platform::TextInput* cm_;
    QWidget* legendGroup_ = nullptr;
};

} // namespace pelmora
