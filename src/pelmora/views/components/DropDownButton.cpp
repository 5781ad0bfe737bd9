/*
 * Draws a button that looks like a drop-down field, with a label for the value and a small widget
 * for the arrow laid over a painted rectangle. Both children let mouse events through, so a click
 * anywhere on the row reaches the button itself. setLabel is the path by which a new value reaches
 * the visible text, the accessible description and the listeners of labelChanged.
 */
#include "pelmora/views/components/DropDownButton.h"

#include "pelmora/util/Color.h"
#include "pelmora/views/components/AccessibleDropDown.h"
#include "pelmora/views/components/ComponentPictures.h"
#include "platform/FocusRing.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <algorithm>

namespace pelmora {

namespace {
// The white down arrow, drawn at the size the row gives it.
class Arrow : public QWidget {
public:
    explicit Arrow(QWidget* parent) : QWidget(parent) {
        setFixedSize(24, 24);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        ComponentPictures::draw(painter, ComponentPictures::downArrowWhite(), QRectF(rect()));
    }
};
} // namespace

DropDownButton::DropDownButton(QWidget* parent)
    : QAbstractButton(parent), text_(new QLabel(this)), arrow_(new Arrow(this)),
      borderColor_(Color::of(Color::STROKE_DARKER_GREY)) {
    setFixedHeight(fixedHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    AccessibleDropDown::install();
    text_->setObjectName(QStringLiteral("dropDownText"));
    text_->setStyleSheet(QStringLiteral("color: #FFFFFF; background: transparent; font-size: 16px;"));
    text_->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 10, 0);
    row->setSpacing(8);
    row->addWidget(text_, 1, Qt::AlignVCenter);
    row->addWidget(arrow_, 0, Qt::AlignVCenter);
}

QString DropDownButton::label() const {
    return text_->text();
}

void DropDownButton::setLabel(const QString& label) {
    // An unchanged value stops here, so hosts can set it repeatedly, or from a labelChanged
    // handler, without a loop of signals.
    if (label == text_->text())
        return;
    text_->setText(label);
    // The button's own text is kept in step but not painted: paintEvent draws the frame and the
    // child label shows the words.
    setText(label);
    // The host names the control ("Estado"); the value shown is its description.
    setAccessibleDescription(label);
    Q_EMIT labelChanged(label);
}

void DropDownButton::setBorderColor(const QColor& color) {
    borderColor_ = color;
    update();
}

void DropDownButton::setBorderWeight(int weight) {
    // Negative weights become 0, the thinnest line.
    borderWeight_ = std::max(0, weight);
    update();
}

QSize DropDownButton::sizeHint() const {
    return {160, fixedHeight};
}

void DropDownButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor fill = Color::of(isDown() ? Color::BLUE : Color::DARK_BLUE);
    QPen pen(borderColor_);
    pen.setWidth(borderWeight_); // 0 is the cosmetic, thinnest line
    pen.setJoinStyle(Qt::MiterJoin);
    // The pen is centred on the rectangle's edge, so the rectangle shrinks to keep the line inside
    // the widget. With weight 3 the inset is 1: a 160 wide button gets edges at x = 1 and x = 158,
    // and the line covers 0 to 2 and 157 to 159. With weight 0 the inset is 0 and the edges are 0
    // and 159.
    const int inset = std::max(1, borderWeight_) / 2;
    painter.setPen(pen);
    painter.setBrush(fill);
    painter.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
    if (platform::FocusRing::shows(this))
        platform::FocusRing::paint(painter, rect(), 2.0);
}

} // namespace pelmora
