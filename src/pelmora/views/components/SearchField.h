#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

namespace platform {
class TextInput;
}

namespace pelmora {

class ContentSearch;

// The search field over the first list of a browser, bound to its ContentSearch both ways: what
// the user types goes to the search, and the count line below the field shows its status, which is
// also the field's accessible description, so a screen reader reads the count from the field.
// The clear button (shown while the field holds text) and Escape clear it; Down and Enter hand
// the keyboard to the list (wantsList).
class SearchField : public QWidget {
    Q_OBJECT
public:
    explicit SearchField(ContentSearch* search, QWidget* parent = nullptr);

    platform::TextInput* input() const { return input_; }
    QLabel* statusLabel() const { return status_; }
    QToolButton* clearButton() const { return clear_; }

Q_SIGNALS:
    void wantsList();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onChanged();
    void clear();

    ContentSearch* search_;
    platform::TextInput* input_;
    QToolButton* clear_;
    QLabel* status_;
};

} // namespace pelmora
