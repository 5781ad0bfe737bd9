#pragma once

#include <QFont>
#include <QTextBrowser>
#include <optional>
#include <utility>
#include <vector>

namespace pelmora {

// A multi-line, read-only rich-text area: no frame, no background of its own, links open in the
// system's browser. It grows to the height of its text, so the layout around it decides scrolling.
class TextArea : public QTextBrowser {
    Q_OBJECT
public:
    explicit TextArea(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Heights computed for widths, and what they depended on: a layout that settles asks for a
    // few widths in turn (the page's first guess, with and without room for a scroll bar).
    struct Fitted {
        int revision;
        qreal margin;
        QFont font;
        std::vector<std::pair<int, int>> heightForWidth;
    };
    mutable std::optional<Fitted> fitted_;
};

} // namespace pelmora
