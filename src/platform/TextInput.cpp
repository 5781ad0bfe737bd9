#include "platform/TextInput.h"

#include <algorithm>

namespace platform {

TextInput::TextInput(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textEdited, this, &TextInput::onTextEdited);
    connect(this, &QLineEdit::textChanged, this, &TextInput::onTextChanged);
}

void TextInput::setText(const QString& text) {
    const bool wasProgram = programText_;
    programText_ = true;
    QLineEdit::setText(text);
    programText_ = wasProgram;
    settled_ = this->text();
}

void TextInput::setRestriction(Restriction restriction) {
    restriction_ = restriction;
    // Both number hints are cleared first, so a change from Digits to Decimal leaves no old one
    // behind; other hints stay.
    Qt::InputMethodHints hints = inputMethodHints() & ~(Qt::ImhDigitsOnly | Qt::ImhFormattedNumbersOnly);
    if (restriction == Restriction::Digits)
        hints |= Qt::ImhDigitsOnly;
    else if (restriction == Restriction::Decimal)
        hints |= Qt::ImhFormattedNumbersOnly;
    setInputMethodHints(hints);
}

QString TextInput::restrict(const QString& text, Restriction restriction) {
    if (restriction == Restriction::None)
        return text;
    QString kept;
    kept.reserve(text.size());
    bool separator = false;
    for (const QChar c : text) {
        // Only the ASCII digits: other scripts' digits would not read as numbers later.
        if (c >= u'0' && c <= u'9') {
            kept.append(c);
        } else if (restriction == Restriction::Decimal && (c == u',' || c == u'.') && !separator) {
            separator = true;
            kept.append(c);
        }
    }
    return kept;
}

void TextInput::onTextEdited(const QString& text) {
    QString result = restrict(text, restriction_);
    if (filter_)
        result = filter_(result);
    if (result != text) {
        // Keep the caret where the user was, less what was taken out before it.
        const int caret = cursorPosition();
        const int removedBefore =
            static_cast<int>(text.left(caret).size() - restrict(text.left(caret), restriction_).size());
        setText(result);
        setCursorPosition(std::clamp(caret - removedBefore, 0, static_cast<int>(result.size())));
    }
    settled_ = this->text();
    Q_EMIT edited(result);
}

void TextInput::onTextChanged() {
    // A typed edit is announced by textEdited before this; a text set on the line edit itself (the
    // editable-text interface does so) comes here alone and is taken as the user's edit.
    if (programText_ || text() == settled_)
        return;
    onTextEdited(text());
}

} // namespace platform
