#pragma once

#include <QLineEdit>
#include <functional>

namespace platform {

// A one-line text input whose user edits, typed or pasted, pass a character restriction and then
// the owner's filter before they stand. Texts set by the program are taken as they are.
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

    // The restriction applied to a text (tests and pasting).
    static QString restrict(const QString& text, Restriction restriction);

Q_SIGNALS:
    // After a user edit, with the text as it stands once restricted and filtered.
    void edited(const QString& text);

private:
    void onTextEdited(const QString& text);

    Restriction restriction_ = Restriction::None;
    Filter filter_;
};

} // namespace platform
