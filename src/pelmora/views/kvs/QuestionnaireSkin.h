#pragma once

#include "pelmora/model/SectionNames.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

class QAbstractButton;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace platform {
class ChoiceGroup;
class DeferredParts;
class ListView;
class PanelStates;
class TextInput;
} // namespace platform

namespace pelmora {

class CopiedNotice;
class ImageLabel;
class PageScroller;
class Questionnaire;
class QuizGroup;

// What the layouts of both questionnaires provide, and their binding to the questionnaire: the
// patient form, the start button, the question list with the calculate button, and the
// evaluation with its send and menu buttons, in the states "start", "quiz" and "evaluation"
// with fades. The phone and tablet layouts only place the parts (with QuestionnairePlacing),
// the evaluation in placeEvaluation() once it is made.
class QuestionnaireSkin : public QWidget {
    Q_OBJECT
public:
    static constexpr int fadeFrames = 8;

    // `phone` says which layout this is: tablets get the age field, phones scroll the evaluation.
    QuestionnaireSkin(bool phone, QWidget* parent);
    ~QuestionnaireSkin() override;

    bool phone() const { return phone_; }

    // Binds the parts to the questionnaire, both ways, and takes over its state; the section names
    // the saved or printed result.
    void bind(Questionnaire* questionnaire, Section section);

    platform::PanelStates* panelStates() const { return states_; }
    PageScroller* scrollContainer() const { return scrollContainer_; }
    platform::TextInput* idPatient() const { return idPatient_; }
    QWidget* sex() const { return sex_; }
    platform::ChoiceGroup* sexGroup() const { return sexGroup_; }
    platform::TextInput* bdDay() const { return bdDay_; }
    platform::TextInput* bdMonth() const { return bdMonth_; }
    platform::TextInput* bdYear() const { return bdYear_; }
    // The age, read-only; tablets only (nullptr on phones).
    platform::TextInput* inpAge() const { return inpAge_; }
    // The fields the questionnaire adds to the form (weight, height), each with its caption.
    const QList<QPair<QString, QWidget*>>& formFields() const { return extraFields_; }
    QAbstractButton* btnStart() const { return btnStart_; }
    // What the "quiz" state shows: the caption, the heading, the question list and calculate.
    QWidget* quizPart() const { return quizPart_; }
    QLabel* lblCaption() const { return lblCaption_; }
    ImageLabel* heading() const { return heading_; }
    QWidget* dataGroup() const { return dataGroup_; }
    const QList<QuizGroup*>& quizGroups() const { return quizGroups_; }
    QAbstractButton* btnCalculate() const { return btnCalculate_; }
    // The evaluation's place (on phones a scroller); what it holds is built after the start page's
    // first frame, and at the latest when the page changes: until then the parts below are nullptr.
    QWidget* evaluationContainer() const { return evaluationContainer_; }
    QWidget* evaluationGroup() const { return evaluationGroup_; }
    QVBoxLayout* evaluationLayout() const { return evaluationLayout_; }
    platform::ListView* evaluationList() const { return evaluationList_; }
    QLabel* lblPatientState() const { return lblPatientState_; }
    QAbstractButton* btnSend() const { return btnSend_; }
    // The evaluation's mail body as a PDF in the documents folder, and on paper.
    QAbstractButton* btnPdf() const { return btnPdf_; }
    QAbstractButton* btnPrint() const { return btnPrint_; }
    // The result on the clipboard, and the line that confirms it.
    QAbstractButton* btnCopy() const { return btnCopy_; }
    CopiedNotice* copiedNotice() const { return copiedNotice_; }
    QAbstractButton* btnMainMenu() const { return btnMainMenu_; }
    // The row of the evaluation's buttons; further result actions go between send and menu (on a
    // tablet, saving and printing stand in a row of their own below it).
    QHBoxLayout* evaluationButtons() const { return evaluationButtons_; }

    // A white panel with rounded corners, styled by its name.
    static QWidget* card(const QString& name, QWidget* parent = nullptr);

protected:
    // A field of the form with its caption, as the questionnaire adds it (weight, height).
    void addFormField(const QString& caption, QWidget* field);
    // The questionnaire's own parts of the evaluation, made once while it is built (with
    // addEvaluationPart, or placed in evaluationLayout()).
    virtual void addEvaluationParts();
    // A part of the evaluation shown under the verdict (the legend).
    void addEvaluationPart(QWidget* part);
    // The parts follow the evaluation on screen; called each time it is shown anew.
    virtual void showEvaluationParts();
    // The title of the question list's heading and the caption above it.
    void setQuizTexts(const QString& caption, const QString& heading);
    // The layout places the evaluation group here, right after the base has made it (after the
    // start page's first frame, or when bound to a questionnaire past its start).
    virtual void placeEvaluation(QWidget* evaluationGroup) = 0;

    static platform::TextInput* numberField(const QString& name, const QString& hint,
                                            const QString& accessible, int maxLength, bool decimal = false);

private:
    void showCollection(Questionnaire* q);
    // Scrolls to the item and puts the keyboard on its first answer.
    void focusItem(int index);
    void showEvaluation(Questionnaire* q);
    void showPatient(Questionnaire* q);
    // Makes the evaluation, places it for the device and binds it; once.
    void buildEvaluation(Questionnaire* q, Section section);
    // Builds the next item of the question list, while the list is being built after the first frame.
    void addQuizGroup(Questionnaire* q);
    void updateTabOrder();

    const bool phone_;
    platform::PanelStates* states_;
    PageScroller* scrollContainer_;
    platform::TextInput* idPatient_;
    QWidget* sex_;
    platform::ChoiceGroup* sexGroup_;
    platform::TextInput* bdDay_;
    platform::TextInput* bdMonth_;
    platform::TextInput* bdYear_;
    platform::TextInput* inpAge_ = nullptr;
    QList<QPair<QString, QWidget*>> extraFields_;
    QAbstractButton* btnStart_;
    QWidget* quizPart_;
    QLabel* lblCaption_;
    ImageLabel* heading_;
    QWidget* dataGroup_;
    QVBoxLayout* dataLayout_;
    QList<QuizGroup*> quizGroups_;
    QAbstractButton* btnCalculate_;
    QWidget* evaluationContainer_ = nullptr;
    QWidget* evaluationGroup_ = nullptr;
    QVBoxLayout* evaluationLayout_ = nullptr;
    platform::ListView* evaluationList_ = nullptr;
    QLabel* lblPatientState_ = nullptr;
    QAbstractButton* btnSend_ = nullptr;
    QAbstractButton* btnPdf_ = nullptr;
    QAbstractButton* btnPrint_ = nullptr;
    QAbstractButton* btnCopy_ = nullptr;
    CopiedNotice* copiedNotice_ = nullptr;
    QAbstractButton* btnMainMenu_ = nullptr;
    QHBoxLayout* evaluationButtons_ = nullptr;
    QList<QWidget*> evaluationParts_;
    // What the start page does not show, built after its first frame.
    platform::DeferredParts* later_;
    bool quizBuilt_ = false;
    bool collectionMoved_ = false;
};

} // namespace pelmora
