#pragma once

#include "pelmora/views/Questionnaire.h"

namespace pelmora {

// The swallowing-screening questionnaire's logic: ten items worth 0 to 4 points each; a score of
// 3 or more shows the attention notice with its verdict.
class EAT : public Questionnaire {
    Q_OBJECT
public:
    static inline const QString AT_RISK = QStringLiteral("Você pode ter problemas de deglutição e segurança");

    explicit EAT(const AppServices& services, QObject* parent = nullptr);

    int score() const { return score_; }
    // Whether the evaluation shows the attention notice.
    bool attentionVisible() const { return attentionVisible_; }

    // Reads the content document into the item list.
    void parseQuestions();
    void calculate() override;
    MailContent composeEmail() const override;

private:
    int score_ = 0;
    bool attentionVisible_ = false;
};

} // namespace pelmora
