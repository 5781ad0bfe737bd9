/*
 * Runs one level of a drill-down list: rows come in through the screen's data, a tap goes through
 * onClicked to the subclass's rowChosen, and the subclass can answer with runQuery or pushNext.
 * querying_, pushing_ and a pending search each block taps until they end. An active search
 * borrows the same ListView: resultsShown_ tells whose rows it holds and ownRows_ keeps the list's
 * own meanwhile, so code that sets rows must respect that flag.
 */
#include "pelmora/views/components/LevelListScreen.h"

#include "pelmora/control/GuardedQuery.h"
#include "pelmora/views/ContentSearch.h"
#include "pelmora/views/SectionScreen.h"
#include "pelmora/views/components/BackButton.h"
#include "pelmora/views/components/SearchField.h"
#include "pelmora/views/popups/PickerItems.h"
#include "pelmora/views/renderers/LabelRowRenderer.h"
#include "platform/GroundColor.h"
#include "platform/ListView.h"
#include "platform/ScreenNavigator.h"

#include <QPointer>
#include <QVBoxLayout>

namespace pelmora {

LevelListScreen::LevelListScreen(const QString& title, bool withMenuButton, QWidget* parent)
    : platform::Screen(parent), list_(new platform::ListView(this)) {
    setTitle(title);
    list_->setObjectName(QStringLiteral("levelList"));
    list_->setAccessibleName(title);
    list_->setItemRenderer([](QWidget* p) { return new LabelRowRenderer(p); });
    list_->setRowHeight(56);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list_);
    platform::GroundColor::apply(this, Qt::white);
    if (withMenuButton)
        setActionContent(SectionScreen::createMenuButton());

    connect(this, &platform::Screen::dataChanged, this, [this] {
        // A missing dataProvider reads as an empty list, which clears the rows.
        const QVariantList rows = data().toMap().value(QStringLiteral("dataProvider")).toList();
        // Rows that arrive while the search's rows are shown wait for the field to be cleared.
        if (resultsShown_)
            ownRows_ = rows;
        else
            list_->setData(rows);
    });
    connect(list_, &platform::ListView::itemClicked, this, &LevelListScreen::onClicked);
    connect(this, &platform::Screen::viewActivate, this, &LevelListScreen::onActivated);
}

LevelListScreen::~LevelListScreen() = default;

QVariantList LevelListScreen::rows() const {
    return list_->data();
}

bool LevelListScreen::isWaiting() const {
    // Until the text that stands has its rows, a tapped row may be of an older text.
    return querying_ || pushing_ || (search_ && search_->isPending());
}

void LevelListScreen::enableSearch(ContentSearch* search) {
    if (search_ || !search)
        return;
    search_ = search;
    search_->setParent(this);
    searchField_ = new SearchField(search_, this);
    // The constructor installed a QVBoxLayout, which makes this cast valid; index 0 puts the field
    // above the list.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, searchField_);
    connect(search_, &ContentSearch::changed, this, &LevelListScreen::onSearchChanged);
    connect(searchField_, &SearchField::wantsList, this, [this] {
        if (list_->count() > 0)
            list_->setFocus(Qt::TabFocusReason);
    });
}

void LevelListScreen::showRows(const QVariantList& rows) {
    // Copies the map and replaces one key, so the other entries that choiceData hands on survive.
    QVariantMap d = data().toMap();
    d.insert(QStringLiteral("dataProvider"), rows);
    setData(d);
}

QVariant LevelListScreen::choiceData() const {
    return resultsShown_ ? QVariant(search_->resultsData()) : data();
}

void LevelListScreen::onSearchChanged() {
    if (!search_->isActive()) {
        if (resultsShown_) {
            resultsShown_ = false;
            list_->setAccessibleName(title());
            list_->setData(ownRows_);
            ownRows_.clear();
        }
        return;
    }
    // The rows shown stay until the text that stands has its own; after a failed first search the
    // list's own rows stay, and work as before.
    if (search_->isPending() || !search_->hasAnswer())
        return;
    if (!resultsShown_) {
        // Saved only on the switch to results; saving at each answer would overwrite the list's
        // own rows with the results of an earlier word.
        ownRows_ = list_->data();
        resultsShown_ = true;
        list_->setAccessibleName(QStringLiteral("Resultados da busca"));
    }
    list_->setData(search_->results());
}

void LevelListScreen::onActivated() {
    // Becoming active again ends the wait that pushNext began.
    pushing_ = false;
    // The back button is lent once the screen knows its navigator; the first list has none.
    if (!navigationContent() && navigator() && navigator()->screenAt(0) != this)
        setNavigationContent(new BackButton(navigator()));
}

void LevelListScreen::onClicked() {
    if (isWaiting())
        return;
    const QVariant row = list_->selectedItem();
    // A click can leave nothing selected; then there is no row to hand on.
    if (list_->selectedIndex() < 0 || !row.isValid())
        return;
    rowChosen(row);
}

void LevelListScreen::runQuery(const std::string& sql, std::function<void(const QVariantList& rows)> onRows) {
    if (sql.empty())
        return;
    // Set after the check for empty SQL, since no callback would come to clear it.
    querying_ = true;
    QPointer<LevelListScreen> self(this);
    GuardedQuery::run(
        this, sql,
        [self, onRows = std::move(onRows)](const trelix::Value& rows) {
            if (self && onRows)
                onRows(PickerItems::fromRows(rows));
        },
        [self](GuardedQuery::Outcome) {
            // Cleared whatever the outcome, so a failed query leaves the list usable.
            if (self)
                self->querying_ = false;
        });
}

void LevelListScreen::pushNext(platform::Screen* next) {
    // Leaves before pushing_ is set: without a push, no return to this list would follow to clear
    // it, and taps would stay blocked.
    if (!navigator() || !next)
        return;
    pushing_ = true;
    navigator()->pushScreen(next);
}

} // namespace pelmora
