/*
 * Puts the parts a QuestionnaireSkin has made into Qt layouts, one arrangement for phones and one
 * for tablets. placePhone() or placeTablet() runs first and fills the form, the question part and
 * an evaluation column that holds nothing but a stretch. The matching evaluation method runs
 * later, once the evaluation group exists, and inserts it above that stretch. evaluationColumn_
 * and evaluationRow_ carry the place from the first call to the second, so the order of the two
 * cannot be turned round.
 */
#include "pelmora/views/kvs/QuestionnairePlacing.h"

#include "pelmora/views/components/ComponentPictures.h"
#include "pelmora/views/components/FormStyle.h"
#include "pelmora/views/components/ImageLabel.h"
#include "pelmora/views/components/PageScroller.h"
#include "pelmora/views/components/ReadableWidth.h"
#include "pelmora/views/kvs/QuestionnaireSkin.h"
#include "platform/TextInput.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace pelmora {

// Adding the field to the column moves it under the box, so a field made without a parent is owned
// from here on.
QWidget* QuestionnairePlacing::captioned(const QString& caption, QWidget* field, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* label = new QLabel(caption, box);
    label->setStyleSheet(FormStyle::secondaryText(14));
    label->setBuddy(field);
    column->addWidget(label);
    column->addWidget(field);
    return box;
}

// The box starts without a parent; captioned() adopts it. The stretch of 2, 2 and 3 favours the
// four-digit year: 210 pixels shared by the three fields become 60, 60 and 90, while the slashes
// keep their own width.
QWidget* QuestionnairePlacing::dateFields() {
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("birthDate"));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    const auto slash = [box] {
        auto* l = new QLabel(QStringLiteral("/"), box);
        l->setStyleSheet(FormStyle::secondaryText(18));
        return l;
    };
    skin_->bdDay()->setMinimumWidth(56);
    skin_->bdMonth()->setMinimumWidth(56);
    skin_->bdYear()->setMinimumWidth(80);
    row->addWidget(skin_->bdDay(), 2);
    row->addWidget(slash());
    row->addWidget(skin_->bdMonth(), 2);
    row->addWidget(slash());
    row->addWidget(skin_->bdYear(), 3);
    return box;
}

// Question items made later go into dataGroup()'s own layout, so this runs once per skin, whatever
// the number of questions.
void QuestionnairePlacing::placeQuizPart() {
    auto* quiz = new QVBoxLayout(skin_->quizPart());
    quiz->setContentsMargins(0, 8, 0, 0);
    quiz->setSpacing(12);
    quiz->addWidget(skin_->lblCaption());
    quiz->addWidget(skin_->heading());
    quiz->addWidget(skin_->dataGroup());
    quiz->addWidget(skin_->btnCalculate());
}

void QuestionnairePlacing::placePhone() {
    placeQuizPart();
    // The form is made in its place: moving a finished part under another parent styles it again.
    auto* content = skin_->scrollContainer()->setContentLayout<QVBoxLayout>();
    QWidget* form = QuestionnaireSkin::card(QStringLiteral("formGroup"), content->parentWidget());
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    column->addWidget(captioned(QStringLiteral("Identificação do paciente"), skin_->idPatient(), form));
    column->addWidget(captioned(QStringLiteral("Sexo"), skin_->sex(), form));
    column->addWidget(captioned(QStringLiteral("Data de nascimento"), dateFields(), form));
    // The extra fields are read once, here: one registered with addFormField() after this call
    // gets no place in the form.
    if (!skin_->formFields().isEmpty()) {
        auto* pair = new QHBoxLayout;
        pair->setSpacing(12);
        for (const auto& [caption, field] : skin_->formFields())
            pair->addWidget(captioned(caption, field, form), 1);
        column->addLayout(pair);
    }

    content->setContentsMargins(12, 12, 12, 24);
    content->setSpacing(12);
    content->addWidget(form);
    content->addWidget(skin_->btnStart());
    content->addWidget(skin_->quizPart());
    content->addStretch(1);

    // The cast holds only for a skin made with phone set to true, where the container is a
    // PageScroller; a tablet's is a plain QWidget.
    auto* scroller = static_cast<PageScroller*>(skin_->evaluationContainer());
    evaluationColumn_ = scroller->setContentLayout<QVBoxLayout>();
    evaluationColumn_->setContentsMargins(12, 12, 12, 24);
    evaluationColumn_->addStretch(1);
    placeStates();
}

void QuestionnairePlacing::placePhoneEvaluation(QWidget* evaluationGroup) {
    evaluationColumn_->insertWidget(0, evaluationGroup);
    // The phone's row of buttons stacks: a narrow screen has no room for them side by side.
    skin_->evaluationButtons()->setDirection(QBoxLayout::TopToBottom);
}

void QuestionnairePlacing::placeTablet() {
    placeQuizPart();
    PageScroller* scrollContainer = skin_->scrollContainer();
    auto* content = scrollContainer->setContentLayout<QVBoxLayout>();
    QWidget* form = QuestionnaireSkin::card(QStringLiteral("formGroup"), content->parentWidget());
    // Five equal columns. The patient spans columns 0 to 2 and the sex 3 to 4; below them the
    // birth date spans 0 to 1, the age stands in 2 and the extra fields go on from 3. Two extra
    // fields fill the row; a third would open column 5, which gets no stretch.
    auto* grid = new QGridLayout(form);
    grid->setContentsMargins(20, 16, 20, 16);
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(12);
    grid->addWidget(captioned(QStringLiteral("Identificação do paciente"), skin_->idPatient(), form), 0, 0, 1,
                    3);
    grid->addWidget(captioned(QStringLiteral("Sexo"), skin_->sex(), form), 0, 3, 1, 2);
    grid->addWidget(captioned(QStringLiteral("Data de nascimento"), dateFields(), form), 1, 0, 1, 2);
    grid->addWidget(captioned(QStringLiteral("Idade"), skin_->inpAge(), form), 1, 2);
    int column = 3;
    for (const auto& [caption, field] : skin_->formFields())
        grid->addWidget(captioned(caption, field, form), 1, column++);
    for (int c = 0; c < 5; ++c)
        grid->setColumnStretch(c, 1);

    content->setContentsMargins(24, 20, 24, 32);
    ReadableWidth::keep(content, scrollContainer->viewport(), ReadableWidth::formWidth, 24);
    content->setSpacing(16);
    content->addWidget(form);
    auto* start = new QHBoxLayout;
    start->addStretch(1);
    start->addWidget(skin_->btnStart());
    content->addLayout(start);
    content->addWidget(skin_->quizPart());
    content->addStretch(1);
    skin_->btnCalculate()->setMinimumWidth(240);

    QWidget* container = skin_->evaluationContainer();
    evaluationRow_ = new QHBoxLayout(container);
    evaluationRow_->setContentsMargins(24, 20, 24, 24);
    ReadableWidth::keep(evaluationRow_, container, ReadableWidth::formWidth, 24);
    evaluationRow_->setSpacing(24);
    evaluationColumn_ = new QVBoxLayout;
    evaluationColumn_->addStretch(1);
    // The stretch of 1, against 0 for the picture inserted before it later, gives the column the
    // width the picture leaves.
    evaluationRow_->addLayout(evaluationColumn_, 1);
    placeStates();
}

// Needs the buttons and the evaluation's layout, so it can run only once buildEvaluation() has
// made them.
void QuestionnairePlacing::placeTabletEvaluation(QWidget* evaluationGroup) {
    // Saving and printing get their own row, so a turned tablet never squeezes the mail button.
    QHBoxLayout* buttons = skin_->evaluationButtons();
    QVBoxLayout* evaluation = skin_->evaluationLayout();
    auto* exportRow = new QHBoxLayout;
    exportRow->setSpacing(12);
    for (QAbstractButton* b : {skin_->btnPdf(), skin_->btnPrint(), skin_->btnCopy()}) {
        // This drops just the layout item: the button stays a child of the evaluation group.
        buttons->removeWidget(b);
        exportRow->addWidget(b);
    }
    exportRow->addStretch(1);
    // With heading, list and verdict at 0 to 2 and the buttons at 3, the new row goes to 4, above
    // the copied notice. Parts inserted before the buttons shift both, hence the lookup.
    evaluation->insertLayout(evaluation->indexOf(buttons) + 1, exportRow);
    QWidget* container = skin_->evaluationContainer();
    auto* picture = new QLabel(container);
    picture->setObjectName(QStringLiteral("evaluationPicture"));
    picture->setPixmap(ComponentPictures::pixmap(QStringLiteral("QuizEvaluation"), QSize(260, 320)));
    picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    picture->setAccessibleName(QStringLiteral("Ilustração de uma prancheta de avaliação"));
    evaluationRow_->insertWidget(0, picture, 0, Qt::AlignTop);
    evaluationColumn_->insertWidget(0, evaluationGroup);
}

// A hidden widget takes no room in a QVBoxLayout, so the container shown by the state gets the
// whole page.
void QuestionnairePlacing::placeStates() {
    auto* whole = new QVBoxLayout(skin_);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(skin_->scrollContainer());
    whole->addWidget(skin_->evaluationContainer());
}

} // namespace pelmora
