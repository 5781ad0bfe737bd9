/*
 * Shows one question as a card with a number badge, the question text and a row per answer, and
 * ties the rows to the item's AnswerGroup. setData keeps the item, adjusts the rows to it and ends
 * in bindChoices, which makes a new choice group and new connections. A pick goes to the answer
 * first, and the answer's own signal then brings the selection back to the rows.
 */
#include "pelmora/views/kvs/QuizGroup.h"

#include "pelmora/util/Color.h"
#include "pelmora/views/components/FormStyle.h"
#include "pelmora/views/kvs/QuizItemRenderer.h"
#include "platform/ChoiceGroup.h"
#include "platform/ChoiceRow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace pelmora {

QuizGroup::QuizGroup(QWidget* parent)
    : QWidget(parent), lblIndex_(new QLabel(this)), question_(new QLabel(this)), answers_(new QWidget(this)),
      answersLayout_(new QVBoxLayout(answers_)) {
    // Set first, because the style below reads objectName().
    setObjectName(QStringLiteral("QuizGroup"));
    // Without this attribute a QWidget subclass does not paint the background from its style
    // sheet.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(FormStyle::panel(objectName(), Color::WHITE, 10));
    lblIndex_->setObjectName(QStringLiteral("lblIndex"));
    lblIndex_->setAlignment(Qt::AlignCenter);
    // The style's 18 pixel radius is half of this size, which makes the badge round; change both
    // together.
    lblIndex_->setFixedSize(36, 36);
    // Dark digits on the light-blue badge: white ones would read at little more than 2:1.
    lblIndex_->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 18px; ").arg(Color::css(Color::LIGHT_BLUE)) +
        FormStyle::text(Color::BADGE_TEXT, 17, true));
    question_->setObjectName(QStringLiteral("question"));
    question_->setWordWrap(true);
    // Plain text keeps a "<" in a question from being read as markup.
    question_->setTextFormat(Qt::PlainText);
    question_->setStyleSheet(FormStyle::title(17));
    answers_->setObjectName(QStringLiteral("answers"));
    answersLayout_->setContentsMargins(0, 0, 0, 0);
    answersLayout_->setSpacing(0);

    auto* head = new QHBoxLayout;
    head->setSpacing(10);
    // Aligned to the top, the badge stays beside the first line when the question wraps.
    head->addWidget(lblIndex_, 0, Qt::AlignTop);
    head->addWidget(question_, 1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 8);
    column->setSpacing(8);
    column->addLayout(head);
    column->addWidget(answers_);
}

QuizGroup::~QuizGroup() {
    // The choice group goes before the rows, so their deletion reaches no binding.
    delete choices_;
}

// Can be called again with another item: rows are reused, and surplus ones are deleted from the
// end.
void QuizGroup::setData(const QuizItem& item) {
    item_ = item;
    lblIndex_->setText(item.number);
    lblIndex_->setAccessibleName(QStringLiteral("Item ") + item.number);
    question_->setText(item.question);
    answers_->setAccessibleName(item.question);
    while (renderers_.size() > item.arrayAsk.size())
        delete renderers_.takeLast();
    while (renderers_.size() < item.arrayAsk.size()) {
        auto* row = new QuizItemRenderer(answers_);
        answersLayout_->addWidget(row);
        renderers_ << row;
    }
    for (qsizetype i = 0; i < item.arrayAsk.size(); ++i)
        renderers_[i]->setData(item.arrayAsk[i], int(i));
    // Runs after the rows are filled, as it reads from them which are information and which can be
    // chosen.
    bindChoices();
}

void QuizGroup::bindChoices() {
    // Deleting the old group also ends the connections made from it or with it as context, so a
    // previous answer no longer reaches these rows.
    delete choices_;
    choices_ = new platform::ChoiceGroup(this);
    // Information rows offer no choice, yet they count in the numbering, because a choice's value
    // is its position in arrayAsk.
    for (QuizItemRenderer* row : renderers_)
        if (!row->isInformation())
            choices_->addChoice(row->choice(), row->optionIndex());
    AnswerGroup* answer = item_.group();
    // Without an answer group the rows are still shown, but nothing is bound to them.
    if (!answer)
        return;
    choices_->setEnabled(answer->enabled());
    // An empty QVariant stands for no selection. It is set before the connections below, so
    // showing a stored answer does not count as a pick.
    choices_->setSelectedValue(answer->hasSelection() ? QVariant(answer->selectedIndex()) : QVariant());
    const auto repaintRows = [this] {
        for (QuizItemRenderer* row : renderers_)
            row->update();
    };
    // The item's answer is the truth: the rows follow it, and a pick on a row goes to it.
    connect(choices_, &platform::ChoiceGroup::picked, answer, [answer, this](const QVariant& value) {
        const int index = value.toInt();
        // Checked against the current item, since the index is used to read arrayAsk for the value
        // passed on.
        if (index >= 0 && index < item_.arrayAsk.size())
            answer->select(index, item_.arrayAsk[index].value);
    });
    connect(answer, &AnswerGroup::selectionChanged, choices_, [this, repaintRows](int index) {
        choices_->setSelectedValue(index);
        repaintRows();
    });
    connect(choices_, &platform::ChoiceGroup::selectedValueChanged, this, repaintRows);
    connect(answer, &AnswerGroup::enabledChanged, choices_, &platform::ChoiceGroup::setEnabled);
}

// Rows that can be chosen, from top to bottom; empty if all are information. The next setData may
// delete some of them, so the list should not be kept.
QList<QWidget*> QuizGroup::focusChain() const {
    QList<QWidget*> chain;
    for (QuizItemRenderer* row : renderers_)
        if (!row->isInformation())
            chain << row->choice();
    return chain;
}

} // namespace pelmora
