#pragma once

#include "pelmora/model/QuizItem.h"

#include <QList>
#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace platform {
class ChoiceGroup;
}

namespace pelmora {

class QuizItemRenderer;

// One questionnaire item: the badge with its label (lblIndex), the question and its options
// (answers), one QuizItemRenderer each, bound to the item's answer group through one
// single-choice group of rows. A group given another item reuses its rows.
class QuizGroup : public QWidget {
    Q_OBJECT
public:
    explicit QuizGroup(QWidget* parent = nullptr);
    ~QuizGroup() override;

    void setData(const QuizItem& item);
    const QuizItem& data() const { return item_; }

    QLabel* lblIndex() const { return lblIndex_; }
    QLabel* question() const { return question_; }
    QWidget* answers() const { return answers_; }
    const QList<QuizItemRenderer*>& renderers() const { return renderers_; }
    platform::ChoiceGroup* choiceGroup() const { return choices_; }
    // The rows that take focus, in order (the marks of the scored options).
    QList<QWidget*> focusChain() const;

private:
    void bindChoices();

    QuizItem item_;
    QLabel* lblIndex_;
    QLabel* question_;
    QWidget* answers_;
    QVBoxLayout* answersLayout_;
    QList<QuizItemRenderer*> renderers_;
    platform::ChoiceGroup* choices_ = nullptr;
};

} // namespace pelmora
