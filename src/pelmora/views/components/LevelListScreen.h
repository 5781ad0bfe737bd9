#pragma once

#include "platform/Screen.h"

#include <QVariantList>
#include <functional>
#include <string>

namespace platform {
class ListView;
}

namespace pelmora {

class ContentSearch;
class SearchField;

// One list of a level-by-level browser (filters, then values, then items ...). It shows the rows of
// its data's "dataProvider" and keeps them while it stays on its navigator, so going back shows it
// again at once. A tapped row goes to rowChosen() only when it is selected and the list is not
// waiting: from a query started here until it has finished or failed, and from a push until the
// list is active again, further taps are ignored, so a double tap opens one screen, not two.
// Its action bar holds the back button (hidden on the navigator's first screen) and the menu button.
// The first list of a section may carry a search field above its rows (enableSearch).
class LevelListScreen : public platform::Screen {
    Q_OBJECT
public:
    // Without the menu button when another pane's bar holds it (the tablet's left lists).
    explicit LevelListScreen(const QString& title, bool withMenuButton = true, QWidget* parent = nullptr);
    ~LevelListScreen() override;

    platform::ListView* list() const { return list_; }
    // The rows shown (the data's "dataProvider").
    QVariantList rows() const;
    bool isWaiting() const;

    // Puts the search's field above the list, and the search becomes a child of this screen. While
    // the field holds a word the list shows the search's rows (once the text that stands has its
    // answer); cleared, it shows this list's own rows again.
    void enableSearch(ContentSearch* search);
    ContentSearch* search() const { return search_; }
    SearchField* searchField() const { return searchField_; }
    // The list shows the search's rows.
    bool showsResults() const { return resultsShown_; }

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
    // What a tapped row is read against: the last level's data while the list shows the search's
    // rows, else this list's data.
    QVariant choiceData() const;

private:
    void onClicked();
    void onActivated();
    void onSearchChanged();

    platform::ListView* list_;
    ContentSearch* search_ = nullptr;
    SearchField* searchField_ = nullptr;
    bool resultsShown_ = false;
    // The list's own rows, kept while the search's rows stand in for them.
    QVariantList ownRows_;
    bool querying_ = false;
    bool pushing_ = false;
};

} // namespace pelmora
