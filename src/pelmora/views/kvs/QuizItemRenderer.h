#pragma once

#include "pelmora/model/QuizOption.h"

#include <QWidget>

class QLabel;

namespace platform {
class ChoiceRow;
}

namespace pelmora {

// One option of a questionnaire item as a full-width row: the option label, then the round
// choice mark. A tap anywhere on the row picks the option, unless the item is locked. An
// information line shows its text only and ignores taps. A row given another option shows that
// option's state from its group.
class QuizItemRenderer : public QWidget {
    Q_OBJECT
public:
    static constexpr int minimumRowHeight = 45;

    explicit QuizItemRenderer(QWidget* parent = nullptr);

    // Shows the option at `index` of its item.
    void setData(const QuizOption& option, int index);
    const QuizOption& data() const { return option_; }
    int optionIndex() const { return index_; }
    bool isInformation() const { return option_.isInformation(); }

    QLabel* label() const { return label_; }
    // The choice mark; hidden for an information line.
    platform::ChoiceRow* choice() const { return choice_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QuizOption option_;
    int index_ = -1;
    QLabel* label_;
    platform::ChoiceRow* choice_;
};

} // namespace pelmora
