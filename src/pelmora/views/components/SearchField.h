#pragma once

#include <QWidget>

class QLabel;

namespace platform {
class TextInput;
}

namespace pelmora {

class ContentSearch;

// The search field over the first list of a browser, bound to its ContentSearch both ways: what
// the user types goes to the search, and the count line below the field shows its status, which is
// also the field's accessible description, so a screen reader reads the count from the field.
// Escape clears the field; Down and Enter hand the keyboard to the list (wantsList).
class SearchField : public QWidget {
    Q_OBJECT
public:
    explicit SearchField(ContentSearch* search, QWidget* parent = nullptr);

    platform::TextInput* input() const { return input_; }
    QLabel* statusLabel() const { return status_; }

Q_SIGNALS:
    void wantsList();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onChanged();

    ContentSearch* search_;
    platform::TextInput* input_;
    QLabel* status_;
};

} // namespace pelmora
