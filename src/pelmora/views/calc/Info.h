#pragma once

#include <QWidget>

class QAbstractButton;
class QLabel;

namespace pelmora {

// The calculator's information panel, laid over the whole calculator: the references behind its
// rules in eight numbered sections, and a close picture that removes the panel.
class Info : public QWidget {
    Q_OBJECT
public:
    explicit Info(QWidget* parent = nullptr);

    QAbstractButton* btnClose() const { return btnClose_; }
    QLabel* text() const { return text_; }

    // The eight sections as rich text: each heading in bold, its citations below, one empty line
    // between sections.
    static QString referencesHtml();
    static QStringList headings();

Q_SIGNALS:
    void closeRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QAbstractButton* btnClose_;
    QLabel* text_;
};

} // namespace pelmora
