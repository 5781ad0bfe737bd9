#pragma once

#include <QLineEdit>
#include <functional>

namespace platform {

// A one-line text input whose user edits, typed, pasted or set through the accessible text
// interfaces (switch access, voice control, screen readers), pass a character restriction and then
// the owner's filter before they stand. Texts the program sets through setText and clear of this
// class are taken as they are and announce no edit.
class TextInput : public QLineEdit {
    Q_OBJECT
public:
    enum class Restriction {
        None,
        // Digits only.
        Digits,
        // Digits and one decimal separator ("," or "."); a second separator is dropped.
        Decimal,
    };
    using Filter = std::function<QString(const QString& text)>;

    explicit TextInput(QWidget* parent = nullptr);

    // Also sets the input-method hint for numbers, so touch keyboards show digits.
    void setRestriction(Restriction restriction);
    Restriction restriction() const { return restriction_; }
    // Runs after the restriction on every user edit; its result becomes the text.
    void setEditFilter(Filter filter) { filter_ = std::move(filter); }

    // The program's own text; hides QLineEdit's, so that a text set by any other hand is known for
    // the user's.
    void setText(const QString& text);
    void clear() { setText(QString()); }

    // The restriction applied to a text (tests and pasting).
    static QString restrict(const QString& text, Restriction restriction);

Q_SIGNALS:
    // After a user edit, with the text as it stands once restricted and filtered.
    void edited(const QString& text);

private:
    void onTextEdited(const QString& text);
    void onTextChanged();

    Restriction restriction_ = Restriction::None;
    Filter filter_;
    // The text as it stood after the last edit or program text: a change to another text that
    // came with no edit signal was made through the line edit itself.
    QString settled_;
    bool programText_ = false;
};

} // namespace platform
