#pragma once

#include <QFont>
#include <QTextBrowser>
#include <optional>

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
    // The height last computed for a width, and what it depended on.
    struct Fitted {
        int width;
        int revision;
        qreal margin;
        QFont font;
        int height;
    };
    mutable std::optional<Fitted> fitted_;
};

} // namespace pelmora
