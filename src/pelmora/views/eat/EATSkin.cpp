/*
 * Adds the swallowing screening's own texts and a referral notice to the shared questionnaire
 * layout. The notice is created hidden and outside the evaluation layout; showEvaluationParts then
 * asks the bound logic whether it should be seen, and showAttention puts it in or takes it out.
 */
#include "pelmora/views/eat/EATSkin.h"

#include "pelmora/views/EAT.h"
#include "pelmora/views/components/FormStyle.h"

#include <QLabel>
#include <QVBoxLayout>

namespace pelmora {

EATSkin::EATSkin(bool phone, QWidget* parent) : QuestionnaireSkin(phone, parent) {
    setQuizTexts(QStringLiteral("Para cada afirmação, marque o quanto a dificuldade para engolir afeta o "
                                "paciente, de nenhum problema a um problema grave."),
                 QStringLiteral("Rastreamento da deglutição"));
}

void EATSkin::addEvaluationParts() {
    lblAttention_ = new QLabel(evaluationGroup());
    lblAttention_->setObjectName(QStringLiteral("lblAttention"));
    lblAttention_->setWordWrap(true);
    lblAttention_->setText(
        QStringLiteral("Atenção: com 3 pontos ou mais, o paciente deve ser encaminhado para "
                       "avaliação da deglutição com a equipe médica ou fonoaudiológica."));
    lblAttention_->setAccessibleName(lblAttention_->text());
    lblAttention_->setStyleSheet(FormStyle::attentionNotice(15));
    lblAttention_->hide();
}

void EATSkin::bind(EAT* eat) {
    // Set before the base binds, so that a refresh during that call would already find the logic.
    eat_ = eat;
    QuestionnaireSkin::bind(eat, Section::EAT);
}

void EATSkin::showEvaluationParts() {
    if (eat_ && lblAttention_)
        showAttention(eat_->attentionVisible());
}

void EATSkin::showAttention(bool shown) {
    QVBoxLayout* layout = evaluationLayout();
    if (shown) {
        // indexOf gives -1 for a widget not in the layout, so repeated calls never insert the
        // label twice.
        if (layout->indexOf(lblAttention_) < 0)
            layout->insertWidget(attentionPosition, lblAttention_);
        lblAttention_->show();
    } else if (layout->indexOf(lblAttention_) >= 0) {
        // removeWidget only ends the layout's hold; the label stays a child of the group and must
        // be hidden too.
        layout->removeWidget(lblAttention_);
        lblAttention_->hide();
    }
}

} // namespace pelmora
