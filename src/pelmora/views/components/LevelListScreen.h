#pragma once

#include "platform/Screen.h"

#include <QVariantList>
#include <functional>
#include <string>

namespace platform {
class ListView;
}

namespace pelmora {

// One list of a level-by-level browser (filters, then values, then items ...). It shows the rows of
// its data's "dataProvider" and keeps them while it stays on its navigator, so going back shows it
// again at once. A tapped row goes to rowChosen() only when it is selected and the list is not
// waiting: from a query started here until it has finished or failed, and from a push until the
// list is active again, further taps are ignored, so a double tap opens one screen, not two.
// Its action bar holds the back button (hidden on the navigator's first screen) and the menu button.
class LevelListScreen : public platform::Screen {
    Q_OBJECT
public:
    // Without the menu button when another pane's bar holds it (the tablet's left lists).
    explicit LevelListScreen(const QString& title, bool withMenuButton = true, QWidget* parent = nullptr);
    ~LevelListScreen() override;

    platform::ListView* list() const { return list_; }
    // The rows shown (the data's "dataProvider").
    QVariantList rows() const;
    bool isWaiting() const { return querying_ || pushing_; }

protected:
    // The user chose a row (valid, selected, the list not waiting).
    virtual void rowChosen(const QVariant& row) = 0;

    // Runs a query for this list: the list waits until it has finished or failed; the rows (a list,
    // empty when none) reach onRows only while this screen exists.
    void runQuery(const std::string& sql, std::function<void(const QVariantList& rows)> onRows);
    // Pushes the next screen on this list's navigator; the list waits until it is active again.
    void pushNext(platform::Screen* next);
    // Shows rows without changing the rest of the data.
    void showRows(const QVariantList& rows);

private:
    void onClicked();
    void onActivated();

    platform::ListView* list_;
    bool querying_ = false;
    bool pushing_ = false;
};

} // namespace pelmora
