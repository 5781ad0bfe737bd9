#pragma once

#include <QString>

class QHBoxLayout;
class QVBoxLayout;
class QWidget;

namespace pelmora {

class QuestionnaireSkin;

// Where the layouts of both questionnaires (KVS and EAT-10) put the parts their base made. Phone:
// the form in one column over the questions, the evaluation scrolling. Tablet: the form and the
// list use the width, the evaluation beside a picture. Each layout holds one and calls the pair
// of its form factor: the page from its constructor, the evaluation from placeEvaluation().
class QuestionnairePlacing {
public:
    explicit QuestionnairePlacing(QuestionnaireSkin* skin) : skin_(skin) {}

    void placePhone();
    void placePhoneEvaluation(QWidget* evaluationGroup);
    void placeTablet();
    void placeTabletEvaluation(QWidget* evaluationGroup);

private:
    // The caption, the heading, the question list and the calculate button, one under the other.
    void placeQuizPart();
    // The form's scroller and the evaluation one above the other; the states show one at a time.
    void placeStates();
    // The field under its caption, in a box made under `parent`.
    static QWidget* captioned(const QString& caption, QWidget* field, QWidget* parent);
    QWidget* dateFields();

    QuestionnaireSkin* skin_;
    // The column the evaluation goes into (phone: the scroller's; tablet: right of the picture).
    QVBoxLayout* evaluationColumn_ = nullptr;
    // Tablet: the picture and the column side by side.
    QHBoxLayout* evaluationRow_ = nullptr;
};

} // namespace pelmora
