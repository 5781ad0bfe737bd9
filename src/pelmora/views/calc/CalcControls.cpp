/*
 * Builds and styles the Qt widgets that fill the calculator panels. card() works on a panel it is
 * handed; the other makers return widgets without a parent, so the caller has to place them in a
 * layout or give them one. value() and showValue() work as a pair: the first stores the spoken
 * caption as a property of the label, the second reads it back to compose each new accessible
 * name.
 */
#include "pelmora/views/calc/CalcControls.h"

#include "pelmora/util/Color.h"
#include "pelmora/views/components/DropDownButton.h"
#include "pelmora/views/components/FormStyle.h"
#include "platform/TextInput.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelmora {

namespace {
// The caption a value line is spoken with, before its value.
const char* const spokenProperty = "calcSpokenCaption";
} // namespace

// The panel needs its object name before this call, since its style and the heading's name are
// built from it, and it must not have a layout yet.
QVBoxLayout* CalcControls::card(QWidget* panel, const QString& title) {
    // Without this attribute a plain QWidget subclass does not paint the background its style
    // sheet gives it.
    panel->setAttribute(Qt::WA_StyledBackground, true);
    panel->setStyleSheet(FormStyle::panel(panel->objectName(), 0xFFFFFF, 10));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(14, 10, 14, 14);
    layout->setSpacing(6);
    auto* heading = new QLabel(title);
    heading->setObjectName(panel->objectName() + QStringLiteral("Title"));
    heading->setTextFormat(Qt::PlainText);
    heading->setStyleSheet(FormStyle::title(17));
    heading->setAccessibleName(title);
    layout->addWidget(heading);
    return layout;
}

platform::TextInput* CalcControls::field(const QString& name, const QString& spoken,
                                         const QString& placeholder) {
    auto* edit = new platform::TextInput;
    edit->setObjectName(name);
    edit->setAccessibleName(spoken);
    edit->setPlaceholderText(placeholder);
    edit->setMinimumHeight(40);
    edit->setStyleSheet(FormStyle::textField(15));
    return edit;
}

QPushButton* CalcControls::button(const QString& name, const QString& caption, const QString& spoken) {
    auto* b = new QPushButton(caption);
    b->setObjectName(name);
    b->setAccessibleName(spoken.isEmpty() ? caption : spoken);
    b->setMinimumHeight(42);
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoDefault(true); // Enter and Return press a focused button
    // Out of reach (the results before an energy, say) it turns grey.
    b->setStyleSheet(FormStyle::primaryButton(15, 14) +
                     QStringLiteral("QPushButton:disabled { background: %1; color: %2; }")
                         .arg(Color::css(Color::STROKE_DARKER_GREY), Color::css(Color::FILL_GREY)));
    return b;
}

DropDownButton* CalcControls::dropDown(const QString& name, const QString& spoken) {
    auto* d = new DropDownButton;
    d->setObjectName(name);
    d->setAccessibleName(spoken);
    d->setFocusPolicy(Qt::StrongFocus);
    return d;
}

QLabel* CalcControls::value(const QString& name, const QString& spoken) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: #222222; font-size: 15px;")); // body text
    // Without a caption the property stays unset; showValue then changes the text and leaves the
    // accessible name alone.
    if (!spoken.isEmpty()) {
        label->setProperty(spokenProperty, spoken);
        label->setAccessibleName(spoken);
    }
    return label;
}

void CalcControls::showValue(QLabel* label, const QString& shown, const QString& value) {
    label->setText(shown);
    const QString spoken = label->property(spokenProperty).toString();
    if (spoken.isEmpty())
        return;
    // Setting the name sends screen readers its change. A value that already starts with its
    // caption ("Nível de IMC: Peso normal.") is read as it is.
    QString name = spoken;
    // With the caption "Peso", the value "70 kg" is spoken as "Peso: 70 kg", and an empty value as
    // "Peso".
    if (!value.isEmpty())
        name = value.startsWith(spoken) ? value : spoken + QStringLiteral(": ") + value;
    label->setAccessibleName(name);
}

QLabel* CalcControls::caption(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QStringLiteral("color: #666666; font-size: 13px;"));
    // With a buddy set, Qt reads an ampersand in the caption as the mark of a shortcut key that
    // focuses the buddy.
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

} // namespace pelmora
