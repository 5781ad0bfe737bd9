#pragma once

#include <QRadioButton>

namespace platform {

// One row of a single-choice group: a round mark and a caption, as tall as a finger needs. It is
// a radio button to the keyboard and to screen readers.
class ChoiceRow : public QRadioButton {
    Q_OBJECT
public:
    explicit ChoiceRow(const QString& caption, QWidget* parent = nullptr);

    static constexpr int minimumRowHeight = 44;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace platform
