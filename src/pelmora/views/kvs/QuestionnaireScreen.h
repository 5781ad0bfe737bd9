#pragma once

#include "pelmora/views/SectionScreen.h"

class QToolButton;

namespace pelmora {

class Questionnaire;

// What both questionnaire screens do around their logic and layout: the states "start", "quiz"
// and "evaluation" followed by the screen, the back button (btnBack) in the navigation area in
// "evaluation" only, and on phones the action bar's look for each state.
class QuestionnaireScreen : public SectionScreen {
    Q_OBJECT
public:
    // The back button while the evaluation is shown, else nullptr.
    QToolButton* btnBack() const;
    // The logic followed, once the layout is bound.
    Questionnaire* questionnaire() const { return questionnaire_; }

protected:
    QuestionnaireScreen(const QString& title, QWidget* parent);
    // Follows the questionnaire's state from now on; called once the layout is bound.
    void follow(Questionnaire* questionnaire);
    // After the layout was traded for the other form factor's: the form factor's title and the
    // action bar of the state in view.
    void relayout(const QString& title);

private:
    void onStateChanged(const QString& state);

    Questionnaire* questionnaire_ = nullptr;
};

} // namespace pelmora
