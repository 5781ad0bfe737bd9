#pragma once

#include <QObject>
#include <QPointer>

class QBoxLayout;
class QWidget;

namespace pelmora {

// Keeps a layout's content to a readable width on a large window: as `area` is resized, the
// layout's side margins grow so that what lies between them is at most `maxWidth` wide, centred;
// they never go below `sideMargin`. At or under maxWidth plus two margins nothing changes.
class ReadableWidth : public QObject {
    Q_OBJECT
public:
    // Widths a form or a page of text is read at: that of a tablet's landscape screen inside its
    // margins.
    static constexpr int formWidth = 1232;

    static ReadableWidth* keep(QBoxLayout* layout, QWidget* area, int maxWidth, int sideMargin);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ReadableWidth(QBoxLayout* layout, QWidget* area, int maxWidth, int sideMargin);
    void apply();

    QPointer<QWidget> area_;
    QBoxLayout* layout_;
    int maxWidth_;
    int sideMargin_;
};

} // namespace pelmora
