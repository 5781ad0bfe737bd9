/*
 * Makes the widgets the questionnaire layouts share, wires them to a Questionnaire and switches
 * them with its state. What the user enters goes out through the fields' signals; the
 * questionnaire's signals come back to showPatient(), showCollection() and showEvaluation(), which
 * refill the widgets from it. The constructor makes the form and the empty containers, while
 * bind() queues the question items and the evaluation in later_, to be finished at the latest on
 * the first state change. A derived layout has to place the parts before bind() is called, because
 * the tab order is set there and placeEvaluation() may run at once.
 */
#include "pelmora/views/kvs/QuestionnaireSkin.h"

#include "pelmora/util/Color.h"
#include "pelmora/views/Questionnaire.h"
#include "pelmora/views/components/CopiedNotice.h"
#include "pelmora/views/components/FormStyle.h"
#include "pelmora/views/components/ImageLabel.h"
#include "pelmora/views/components/PageScroller.h"
#include "pelmora/views/components/ResultExport.h"
#include "pelmora/views/components/ResultHandOff.h"
#include "pelmora/views/kvs/EvaluationListItemRenderer.h"
#include "pelmora/views/kvs/QuizGroup.h"
#include "platform/ChoiceGroup.h"
#include "platform/ChoiceRow.h"
#include "platform/DeferredParts.h"
#include "platform/KineticScroller.h"
#include "platform/ListView.h"
#include "platform/PanelStates.h"
#include "platform/TextInput.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelmora {

namespace {

// The form's text field; the read-only age shows its value as a result, not as an input.
QString fieldStyle() {
    // One sheet serves editable and read-only fields: the :read-only rule takes hold where
    // setReadOnly(true) was called, as on inpAge_.
    return FormStyle::textField(16) +
           QStringLiteral("QLineEdit:read-only { background: %1; color: %2; font-weight: bold; }")
               .arg(Color::css(Color::FILL_GREY), Color::css(Color::DARK_BLUE));
}

QPushButton* button(const QString& name, const QString& text, const QString& accessible, bool primary) {
    auto* b = new QPushButton(text);
    b->setObjectName(name);
    b->setAccessibleName(accessible);
    b->setMinimumHeight(48);
    b->setCursor(Qt::PointingHandCursor);
    // Qt turns autoDefault on by itself only for buttons inside a QDialog. Set here, it lets a
    // focused button answer Enter as well as Space.
    b->setAutoDefault(true);
    b->setStyleSheet(primary ? FormStyle::primaryButton(17, 20)
                             : FormStyle::linkButton(Color::DARK_BLUE, 16));
    return b;
}

} // namespace

QWidget* QuestionnaireSkin::card(const QString& name, QWidget* parent) {
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    w->setAttribute(Qt::WA_StyledBackground);
    // The rule is built with the name the widget carries, so the two have to change together.
    w->setStyleSheet(FormStyle::panel(name, Color::WHITE, 10));
    return w;
}

// The field has no parent until a layout places it.
platform::TextInput* QuestionnaireSkin::numberField(const QString& name, const QString& hint,
                                                    const QString& accessible, int maxLength, bool decimal) {
    auto* field = new platform::TextInput;
    field->setObjectName(name);
    field->setPlaceholderText(hint);
    field->setAccessibleName(accessible);
    field->setRestriction(decimal ? platform::TextInput::Restriction::Decimal
                                  : platform::TextInput::Restriction::Digits);
    field->setMaxLength(maxLength);
    field->setFixedHeight(44);
    field->setStyleSheet(fieldStyle());
    return field;
}

// Members are initialised in the order the header declares them: dataLayout_ is built on
// dataGroup_, which therefore has to stay declared before it. The form fields, btnStart_ and
// quizPart_ have no parent yet and get one when the layout places them, so a layout must leave
// none of them out.
QuestionnaireSkin::QuestionnaireSkin(bool phone, QWidget* parent)
    : QWidget(parent), phone_(phone), states_(new platform::PanelStates(this)),
      scrollContainer_(new PageScroller(this)), idPatient_(new platform::TextInput), sex_(new QWidget),
      sexGroup_(new platform::ChoiceGroup(this)),
      bdDay_(
          numberField(QStringLiteral("bdDay"), QStringLiteral("DD"), QStringLiteral("Dia de nascimento"), 2)),
      bdMonth_(numberField(QStringLiteral("bdMonth"), QStringLiteral("MM"),
                           QStringLiteral("Mês de nascimento"), 2)),
      bdYear_(numberField(QStringLiteral("bdYear"), QStringLiteral("AAAA"),
                          QStringLiteral("Ano de nascimento"), 4)),
      btnStart_(button(QStringLiteral("btnStart"), QStringLiteral("Iniciar questionário"),
                       QStringLiteral("Iniciar questionário"), true)),
      quizPart_(new QWidget), lblCaption_(new QLabel), heading_(new ImageLabel), dataGroup_(new QWidget),
      dataLayout_(new QVBoxLayout(dataGroup_)),
      btnCalculate_(button(QStringLiteral("btnCalculate"), QStringLiteral("Calcular"),
                           QStringLiteral("Calcular o resultado"), true)),
      later_(new platform::DeferredParts(this)) {
    setObjectName(QStringLiteral("QuestionnaireSkin"));
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, Color::of(Color::FILL_GREY));
    setPalette(look);
    platform::KineticScroller::enable(scrollContainer_);
    scrollContainer_->setObjectName(QStringLiteral("scrollContainer"));

    idPatient_->setObjectName(QStringLiteral("idPatient"));
    idPatient_->setPlaceholderText(QStringLiteral("Nome ou número do prontuário"));
    idPatient_->setAccessibleName(QStringLiteral("Identificação do paciente"));
    idPatient_->setFixedHeight(44);
    idPatient_->setStyleSheet(fieldStyle());

    // The sex selector: two rows of one single choice, "Masc" chosen from the start.
    sex_->setObjectName(QStringLiteral("sex"));
    sex_->setAccessibleName(QStringLiteral("Sexo"));
    auto* sexRow = new QHBoxLayout(sex_);
    sexRow->setContentsMargins(0, 0, 0, 0);
    sexRow->setSpacing(16);
    for (const QString& caption : {Questionnaire::MASC, Questionnaire::FEM}) {
        auto* row = new platform::ChoiceRow(caption, sex_);
        row->setObjectName(QStringLiteral("sex") + caption);
        row->setAccessibleName(caption == Questionnaire::MASC ? QStringLiteral("Masculino")
                                                              : QStringLiteral("Feminino"));
        row->setStyleSheet(FormStyle::font(16));
        // The caption is also the value: it is what sexGroup_ reports and what bind() passes on to
        // setPatientSex().
        sexGroup_->addChoice(row, caption);
        sexRow->addWidget(row);
    }
    sexRow->addStretch(1);
    // Chosen before bind() connects the group, so this first choice does not reach the
    // questionnaire as an entry; showPatient() then puts the questionnaire's own value in its
    // place.
    sexGroup_->setSelectedValue(Questionnaire::MASC);
    // On phones inpAge_ stays nullptr, as the phone layout has no place for it; code that uses it
    // has to check.
    if (!phone_) {
        inpAge_ = numberField(QStringLiteral("inpAge"), QStringLiteral("--"), QStringLiteral("Idade"), 3);
        inpAge_->setReadOnly(true);
        // Tab passes over the age, which cannot be edited, while a click still reaches it, to
        // select and copy the value.
        inpAge_->setFocusPolicy(Qt::ClickFocus);
    }

    lblCaption_->setObjectName(QStringLiteral("lblCaption"));
    lblCaption_->setWordWrap(true);
    lblCaption_->setStyleSheet(FormStyle::text(Color::DARK_BLUE, 16));
    heading_->setObjectName(QStringLiteral("heading"));
    dataGroup_->setObjectName(QStringLiteral("dataGroup"));
    dataGroup_->setAccessibleName(QStringLiteral("Perguntas"));
    dataLayout_->setContentsMargins(0, 0, 0, 0);
    dataLayout_->setSpacing(12);
    quizPart_->setObjectName(QStringLiteral("quizPart"));

    states_->addState(Questionnaire::START);
    states_->addState(Questionnaire::QUIZ);
    states_->addState(Questionnaire::EVALUATION);
    states_->showOnlyIn(btnStart_, {Questionnaire::START});
    states_->showOnlyIn(quizPart_, {Questionnaire::QUIZ});
    // btnStart_ and quizPart_ are placed inside this scroller, so it has to be shown in the states
    // of both: without QUIZ here, the questions would vanish with it.
    states_->showOnlyIn(scrollContainer_, {Questionnaire::START, Questionnaire::QUIZ});

    // The evaluation scrolls on a phone; a tablet's has the room to stand beside its picture.
    if (phone_) {
        // placePhone() casts evaluationContainer_ to PageScroller, so the type made here and that
        // cast belong together.
        auto* scroller = new PageScroller(this);
        platform::KineticScroller::enable(scroller);
        evaluationContainer_ = scroller;
    } else {
        evaluationContainer_ = new QWidget(this);
    }
    evaluationContainer_->setObjectName(QStringLiteral("evaluationContainer"));
    states_->showOnlyIn(evaluationContainer_, {Questionnaire::EVALUATION});
}

QuestionnaireSkin::~QuestionnaireSkin() = default;

// This just records the field; the layout and updateTabOrder() read the list later. The order of
// the calls is the order on the page and for Tab.
void QuestionnaireSkin::addFormField(const QString& caption, QWidget* field) {
    extraFields_ << qMakePair(caption, field);
}

// Each part goes directly before the buttons, so parts keep the order of their calls: with the
// buttons at index 3, the first part lands at 3 and pushes them to 4, where the second one goes.
void QuestionnaireSkin::addEvaluationPart(QWidget* part) {
    // Under the verdict, before the buttons; called while the evaluation is being built.
    evaluationLayout_->insertWidget(evaluationLayout_->indexOf(evaluationButtons_), part);
    evaluationParts_ << part;
}

void QuestionnaireSkin::setQuizTexts(const QString& caption, const QString& heading) {
    lblCaption_->setText(caption);
    heading_->setLabel(heading);
}

void QuestionnaireSkin::bind(Questionnaire* q, Section section) {
    // The layout has placed every part by now: Tab can follow the form.
    updateTabOrder();
    connect(idPatient_, &platform::TextInput::edited, q, &Questionnaire::setPatientName);
    connect(sexGroup_, &platform::ChoiceGroup::selectedValueChanged, q,
            [q](const QVariant& value) { q->setPatientSex(value.toString()); });
    connect(bdDay_, &platform::TextInput::edited, q, &Questionnaire::onChangedBirthDate);
    connect(bdMonth_, &platform::TextInput::edited, q, &Questionnaire::onChangedBirthMonth);
    connect(bdYear_, &platform::TextInput::edited, q, &Questionnaire::onChangedBirthYear);
    connect(btnStart_, &QAbstractButton::clicked, q, &Questionnaire::startQuiz);
    connect(btnCalculate_, &QAbstractButton::clicked, q, &Questionnaire::calculate);
    connect(q, &Questionnaire::patientChanged, this, [this, q] { showPatient(q); });
    connect(q, &Questionnaire::collectionChanged, this, [this, q] { showCollection(q); });
    connect(q, &Questionnaire::evaluationChanged, this, [this, q] { showEvaluation(q); });
    connect(q, &Questionnaire::workContinuesAt, this, &QuestionnaireSkin::focusItem);
    connect(q, &Questionnaire::stateChanged, this, [this](const QString& state) {
        // Whatever is still to be built is needed now.
        later_->finish();
        // Set on a change only: the starting state, put up further down in bind(), does not ask
        // for a fade.
        states_->setFadeFrames(fadeFrames);
        states_->setCurrentState(state);
    });
    showPatient(q);
    states_->setCurrentState(q->currentState());
    // A layout bound midway needs its questions or result at once, so nothing is queued.
    // quizBuilt_ has to be set first, or showCollection() would just note the change and return.
    if (q->currentState() != Questionnaire::START) {
        quizBuilt_ = true;
        showCollection(q);
        buildEvaluation(q, section);
        return;
    }
    // The start page shows none of the questions: their items are built after its first frame, one
    // a frame, and at the latest when the page changes.
    for (qsizetype i = 0; i < q->collection().size(); ++i)
        later_->add([this, q] { addQuizGroup(q); });
    // Queued behind the items, and relies on later_ running its parts in the order they were
    // added. The number of items was fixed when they were queued: if 10 were queued and the
    // collection has since grown to 12, showCollection() adds the missing two. With no change in
    // between, the items are current and only the tab order is left to do.
    later_->add([this, q] {
        quizBuilt_ = true;
        if (collectionMoved_)
            showCollection(q);
        else
            updateTabOrder();
    });
    later_->add([this, q, section] { buildEvaluation(q, section); });
}

void QuestionnaireSkin::buildEvaluation(Questionnaire* q, Section section) {
    // The pointer doubles as the mark that the evaluation is built, here as well as in
    // showEvaluation() and updateTabOrder().
    if (evaluationGroup_)
        return;
    // Heading, rows, verdict, then the parts the questionnaire adds, then the buttons.
    evaluationGroup_ = card(QStringLiteral("evaluationGroup"));
    evaluationLayout_ = new QVBoxLayout(evaluationGroup_);
    auto* title = new QLabel(QStringLiteral("Resultado"), evaluationGroup_);
    title->setObjectName(QStringLiteral("lblEvaluationTitle"));
    title->setStyleSheet(FormStyle::title(22));
    title->setAccessibleName(QStringLiteral("Resultado"));
    evaluationList_ = new platform::ListView(evaluationGroup_);
    evaluationList_->setObjectName(QStringLiteral("evaluationList"));
    evaluationList_->setAccessibleName(QStringLiteral("Pontuação"));
    // On a phone the list lies in a page that scrolls already; two nested scrollers would vie for
    // the same gesture.
    evaluationList_->setScrollingEnabled(false);
    evaluationList_->setRowHeight(EvaluationListItemRenderer::rowHeight);
    evaluationList_->setItemRenderer([](QWidget* host) { return new EvaluationListItemRenderer(host); });
    // The rows are only read, so the keyboard goes on to the buttons without stopping here.
    evaluationList_->setFocusPolicy(Qt::NoFocus);
    lblPatientState_ = new QLabel(evaluationGroup_);
    lblPatientState_->setObjectName(QStringLiteral("lblPatientState"));
    lblPatientState_->setWordWrap(true);
    lblPatientState_->setStyleSheet(FormStyle::title(20) + QStringLiteral(" padding: 8px 0;"));
    btnSend_ = button(QStringLiteral("btnSend"), QStringLiteral("Enviar por e-mail"),
                      QStringLiteral("Enviar o resultado por e-mail"), true);
    btnPdf_ = button(QStringLiteral("btnPdf"), QStringLiteral("Salvar PDF"),
                     QStringLiteral("Salvar o resultado em PDF"), false);
    btnPrint_ = button(QStringLiteral("btnPrint"), QStringLiteral("Imprimir"),
                       QStringLiteral("Imprimir o resultado"), false);
    btnCopy_ = button(QStringLiteral("btnCopy"), ResultHandOff::COPY,
                      QStringLiteral("Copiar o resultado para a área de transferência"), false);
    btnMainMenu_ = button(QStringLiteral("btnMainMenu"), QStringLiteral("Menu principal"),
                          QStringLiteral("Voltar ao menu principal"), false);
    evaluationLayout_->setContentsMargins(16, 16, 16, 16);
    evaluationLayout_->setSpacing(12);
    evaluationLayout_->addWidget(title);
    evaluationLayout_->addWidget(evaluationList_);
    evaluationLayout_->addWidget(lblPatientState_);
    evaluationButtons_ = new QHBoxLayout;
    evaluationButtons_->setSpacing(12);
    evaluationButtons_->addWidget(btnSend_);
    evaluationButtons_->addWidget(btnPdf_);
    evaluationButtons_->addWidget(btnPrint_);
    evaluationButtons_->addWidget(btnCopy_);
    evaluationButtons_->addWidget(btnMainMenu_);
    evaluationButtons_->addStretch(1);
    // The buttons have to be in the layout before addEvaluationParts() runs: addEvaluationPart()
    // looks up their index, and for a row not found it would get -1, which appends the part at the
    // end.
    evaluationLayout_->addLayout(evaluationButtons_);
    copiedNotice_ = new CopiedNotice(q->resultHandOff(), evaluationGroup_);
    evaluationLayout_->addWidget(copiedNotice_);
    addEvaluationParts();
    // The group was made without a parent and gets one here. The layout may rearrange the buttons
    // too, so they all have to exist by now.
    placeEvaluation(evaluationGroup_);

    connect(btnSend_, &QAbstractButton::clicked, q, &Questionnaire::sendEmail);
    CopiedNotice::followMail(btnSend_, q->resultHandOff());
    connect(btnCopy_, &QAbstractButton::clicked, q, &Questionnaire::copyResult);
    // The same composition as the mail of this moment; nothing of the questionnaire changes.
    connect(btnPdf_, &QAbstractButton::clicked, q,
            [q, section] { ResultExport::savePdf(q->services(), section, q->composeEmail()); });
    connect(btnPrint_, &QAbstractButton::clicked, q,
            [this, q, section] { ResultExport::print(q->services(), section, q->composeEmail(), window()); });
    connect(btnMainMenu_, &QAbstractButton::clicked, q, &Questionnaire::goBack);
    // Results that arrived earlier were skipped by showEvaluation(), as there was no group to show
    // them in; this call catches up.
    showEvaluation(q);
    updateTabOrder();
    // Works the style out while the group is being built, so that showing it later does not have
    // to.
    evaluationGroup_->ensurePolished();
}

void QuestionnaireSkin::addQuizGroup(Questionnaire* q) {
    const QList<QuizItem>& items = q->collection();
    // Does nothing when the collection has shrunk since the items were queued, so surplus calls
    // are harmless.
    if (quizGroups_.size() >= items.size())
        return;
    auto* group = new QuizGroup(dataGroup_);
    dataLayout_->addWidget(group);
    // The number of groups built so far is the index of the next item: after three groups this
    // reads items[3]. It has to be read before the new group is appended, or it would be one too
    // far.
    group->setData(items[quizGroups_.size()]);
    quizGroups_ << group;
    // Its style is worked out now, in this frame, rather than all items' at once when shown.
    group->ensurePolished();
}

// Also runs on patientChanged, which may follow from an entry in one of these very fields.
void QuestionnaireSkin::showPatient(Questionnaire* q) {
    // The whole patient, so that a layout bound to a questionnaire under way shows what was given.
    if (sexGroup_->selectedValue().toString() != q->patientSex())
        sexGroup_->setSelectedValue(q->patientSex());
    const std::pair<platform::TextInput*, QString> texts[] = {{idPatient_, q->patientName()},
                                                              {bdDay_, q->birthDateStr()},
                                                              {bdMonth_, q->birthMonthStr()},
                                                              {bdYear_, q->birthYearStr()}};
    // Setting a text moves the cursor to the end, so a field that already holds the right one is
    // left alone. Someone correcting the first digit of the year thus keeps their place when the
    // questionnaire reports the same text back.
    for (const auto& [field, text] : texts)
        if (field->text() != text)
            field->setText(text);
    if (inpAge_)
        inpAge_->setText(q->age());
}

void QuestionnaireSkin::showCollection(Questionnaire* q) {
    // Until the queue has built the list, building it here as well would bring all items into one
    // frame.
    if (!quizBuilt_) {
        collectionMoved_ = true; // the list, once built, is brought up to date as a whole
        return;
    }
    const QList<QuizItem>& items = q->collection();
    // Groups are reused by position: going from 12 items to 10 deletes the last two, going from 10
    // to 12 appends two, and the rest just get new data. Deleting a group also takes it out of
    // dataLayout_, and takeLast() keeps the list free of dangling pointers.
    while (quizGroups_.size() > items.size())
        delete quizGroups_.takeLast();
    while (quizGroups_.size() < items.size()) {
        auto* group = new QuizGroup(dataGroup_);
        dataLayout_->addWidget(group);
        quizGroups_ << group;
    }
    for (qsizetype i = 0; i < items.size(); ++i)
        quizGroups_[i]->setData(items[i]);
    // Comes after setData(), so that each group is asked for its focus chain with its new item in
    // place.
    updateTabOrder();
}

void QuestionnaireSkin::focusItem(int index) {
    // An index past the groups built so far is ignored, and so is a call while the list is out of
    // sight, where the focus could not be taken.
    if (index < 0 || index >= quizGroups_.size() || !dataGroup_->isVisible())
        return;
    // Items just added are shown and placed by their layout later on; the focus needs them now.
    for (QuizGroup* group : quizGroups_) {
        // Qt sets this attribute once show() or hide() was called on a widget. A group that was
        // hidden on purpose therefore stays hidden; the ones shown here have just not been reached
        // by their layout yet.
        if (!group->isVisible() && !group->testAttribute(Qt::WA_WState_ExplicitShowHide))
            group->show();
    }
    // With nullptr as the receiver, the waiting layout requests of all widgets are handled now.
    // Otherwise the group could still have its old position, and the scroller would go to the
    // wrong place.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QuizGroup* group = quizGroups_[index];
    scrollContainer_->ensureWidgetVisible(group, 0, 0);
    const QList<QWidget*> rows = group->focusChain();
    // A group without anything to focus is still scrolled into view; the focus then stays where it
    // was.
    if (!rows.isEmpty())
        rows.first()->setFocus(Qt::OtherFocusReason);
}

void QuestionnaireSkin::showEvaluation(Questionnaire* q) {
    if (!evaluationGroup_)
        return; // shown from the questionnaire once built
    QVariantList rows;
    for (const EvaluationRow& row : q->evaluationData())
        rows << QVariantMap{{QStringLiteral("lbl1"), row.lbl1},
                            {QStringLiteral("lbl2"), row.lbl2},
                            {QStringLiteral("lbl3"), row.lbl3}};
    evaluationList_->setData(rows);
    lblPatientState_->setText(q->patientState());
    // An accessible name takes the place of the label's text for a screen reader, so it has to be
    // renewed with each verdict.
    lblPatientState_->setAccessibleName(QStringLiteral("Resultado: ") + q->patientState());
    showEvaluationParts();
}

// Empty rather than pure virtual, like showEvaluationParts(): a questionnaire with nothing to add
// needs no override.
void QuestionnaireSkin::addEvaluationParts() {}

void QuestionnaireSkin::showEvaluationParts() {}

// Called again whenever groups or the evaluation are added, since new items belong in the middle
// of the chain, between start and calculate. Qt links only widgets of the same window, so the
// parts have to be placed first.
void QuestionnaireSkin::updateTabOrder() {
    // Form, then the options item by item, then calculate: the order a clinician fills it in.
    QList<QWidget*> chain{idPatient_};
    // findChildren() returns the rows in the order they were made, which is also their order on
    // the page.
    for (QAbstractButton* row : sex_->findChildren<QAbstractButton*>())
        chain << row;
    chain << bdDay_ << bdMonth_ << bdYear_;
    for (const auto& field : extraFields_)
        chain << field.second;
    chain << btnStart_;
    for (QuizGroup* group : quizGroups_)
        chain << group->focusChain();
    chain << btnCalculate_;
    // Before buildEvaluation() these buttons are nullptr and would break the chain.
    if (evaluationGroup_)
        chain << btnSend_ << btnPdf_ << btnPrint_ << btnCopy_ << btnMainMenu_;
    // Links neighbours pair by pair: for A, B, C it sets A to B, then B to C.
    for (qsizetype i = 0; i + 1 < chain.size(); ++i)
        QWidget::setTabOrder(chain[i], chain[i + 1]);
}

} // namespace pelmora
