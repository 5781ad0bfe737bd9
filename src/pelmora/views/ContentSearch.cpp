#include "pelmora/views/ContentSearch.h"

#include "pelmora/control/DatabaseHandle.h"
#include "pelmora/control/GuardedQuery.h"
#include "pelmora/model/Query.h"
#include "pelmora/views/popups/PickerItems.h"
#include "trelix/util/TextFold.h"

namespace pelmora {

ContentSearch::ContentSearch(MakeQuery makeQuery, QVariantMap resultsData, QString name, QString prompt,
                             QObject* parent)
    : QObject(parent), makeQuery_(std::move(makeQuery)), resultsData_(std::move(resultsData)),
      name_(std::move(name)), prompt_(std::move(prompt)) {}

ContentSearch* ContentSearch::products(QObject* parent) {
    // A product row of the last level asks for the product's details (phone) or opens it (tablet).
    return new ContentSearch(&Query::searchProducts, {{QStringLiteral("level"), 3}},
                             QStringLiteral("Buscar produtos"),
                             QStringLiteral("Nome, indicação ou situação clínica"), parent);
}

ContentSearch* ContentSearch::recipes(QObject* parent) {
    return new ContentSearch(&Query::searchRecipes, {{QStringLiteral("level"), 2}},
                             QStringLiteral("Buscar receitas"),
                             QStringLiteral("Nome, categoria, tipo ou produto"), parent);
}

void ContentSearch::setText(const QString& text) {
    text_ = text;
    const std::string words = trelix::TextFold::fold(text.toStdString());
    if (words == wanted_)
        return; // the same words: a blank or a comma more asks nothing new
    wanted_ = words;
    if (wanted_.empty()) {
        // Cleared: the list's own rows come back at once; a query on its way is dropped on arrival.
        results_.clear();
        answered_.clear();
        hasAnswer_ = false;
    } else if (!inFlight_) {
        ask();
    }
    Q_EMIT changed();
}

void ContentSearch::ask() {
    inFlight_ = true;
    asking_ = wanted_;
    ++statements_;
    auto finish = [this](const QVariantList* rows) {
        inFlight_ = false;
        if (asking_ == wanted_) {
            // A failed query leaves the rows shown as they were; the text counts as answered, so
            // the list takes taps again.
            if (rows) {
                results_ = *rows;
                hasAnswer_ = true;
            }
            answered_ = asking_;
            Q_EMIT changed();
        } else if (isActive()) {
            ask(); // typed past: these rows are of an older text
        }
    };
    QueryRunner& runner = runner_ ? *runner_ : static_cast<QueryRunner&>(DatabaseHandle::shared());
    GuardedQuery::run(
        runner, this, makeQuery_(text_.toStdString()),
        [finish](const trelix::Value& rows) {
            const QVariantList items = PickerItems::fromRows(rows);
            finish(&items);
        },
        [finish](GuardedQuery::Outcome outcome) {
            if (outcome == GuardedQuery::Outcome::Failed)
                finish(nullptr);
        });
}

QString ContentSearch::status() const {
    return isActive() && hasAnswer_ ? statusFor(results_.size()) : QString();
}

QString ContentSearch::statusFor(qsizetype count) {
    if (count == 0)
        return QStringLiteral("Nenhum resultado.");
    if (count == 1)
        return QStringLiteral("1 resultado");
    return QStringLiteral("%1 resultados").arg(count);
}

} // namespace pelmora
