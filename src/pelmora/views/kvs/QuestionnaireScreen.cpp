/*
 * Keeps the screen around a questionnaire in step with its state: the screen's own state, the
 * navigation area and, on phones, the action bar. follow() sets the starting state itself and
 * leaves later ones to onStateChanged(), which relayout() calls again after the layout was
 * swapped.
 */
#include "pelmora/views/kvs/QuestionnaireScreen.h"

#include "pelmora/util/Color.h"
#include "pelmora/views/Questionnaire.h"
#include "pelmora/views/components/FormStyle.h"
#include "platform/FocusRing.h"

#include <QToolButton>

namespace pelmora {

QuestionnaireScreen::QuestionnaireScreen(const QString& title, QWidget* parent)
    : SectionScreen(title, parent) {
    addState(Questionnaire::START);
    addState(Questionnaire::QUIZ);
    addState(Questionnaire::EVALUATION);
}

// The cast gives nullptr for missing content as well as for content of another type, so no pointer
// to the button has to be kept in step.
QToolButton* QuestionnaireScreen::btnBack() const {
    return qobject_cast<QToolButton*>(navigationContent());
}

void QuestionnaireScreen::follow(Questionnaire* questionnaire) {
    questionnaire_ = questionnaire;
    connect(questionnaire, &Questionnaire::stateChanged, this, &QuestionnaireScreen::onStateChanged);
    setCurrentState(questionnaire->currentState());
    // Both questionnaires open with a plain bar and the light-blue title.
    setActionBarLook(QStringLiteral("none"));
    setTitleColor(Color::of(Color::LIGHT_BLUE));
}

void QuestionnaireScreen::relayout(const QString& title) {
    setTitle(title);
    // On a phone, onStateChanged() puts the state's own look over this one straight after; on a
    // tablet it stays.
    setActionBarLook(QStringLiteral("none"));
    if (questionnaire_)
        onStateChanged(questionnaire_->currentState());
}

void QuestionnaireScreen::onStateChanged(const QString& state) {
    setCurrentState(state);
    if (phoneLayout())
        setActionBarLook(questionnaire_->phoneActionBarBackground());
    if (state != Questionnaire::EVALUATION) {
        setNavigationContent(nullptr);
        return;
    }
    auto* back = new QToolButton;
    back->setObjectName(QStringLiteral("btnBack"));
    back->setText(QStringLiteral("Voltar"));
    back->setAccessibleName(QStringLiteral("Voltar às perguntas"));
    back->setToolTip(QStringLiteral("Voltar às perguntas"));
    back->setCursor(Qt::PointingHandCursor);
    back->setAutoRaise(true);
    back->setStyleSheet(QStringLiteral("QToolButton { %1 padding: 4px 10px; }").arg(FormStyle::title(16)) +
                        platform::FocusRing::borderlessRule(QStringLiteral("QToolButton")));
    Questionnaire* q = questionnaire_;
    // With q as the context, the connection ends together with the questionnaire, so the captured
    // pointer is not used after it.
    connect(back, &QToolButton::clicked, q, [q] { q->setState(Questionnaire::QUIZ); });
    setNavigationContent(back);
}

} // namespace pelmora
