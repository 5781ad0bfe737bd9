#pragma once

#include "pelmora/model/BoundQuery.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <string>

namespace pelmora {

class QueryRunner;

// The search of a level-by-level browser: the text typed, the rows found for it, and the count
// line a screen reader reads. A query runs as the user types; while one runs a newer text waits,
// and the rows of a text the user has typed past are dropped, so only the rows of the text that
// stands are ever shown. A text without a word (empty, blanks, punctuation) searches nothing.
class ContentSearch : public QObject {
    Q_OBJECT
public:
    using MakeQuery = std::function<BoundQuery(const std::string& text)>;

    // `resultsData` is the data of a list of the browser's last level: with it a row of the
    // results opens what the same row opens there. `name` is the field's spoken name.
    ContentSearch(MakeQuery makeQuery, QVariantMap resultsData, QString name, QString prompt,
                  QObject* parent = nullptr);
    // The catalogue's search (products) and the recipe book's (recipes).
    static ContentSearch* products(QObject* parent);
    static ContentSearch* recipes(QObject* parent);

    // Queries go to this runner instead of the program's database handle (tests).
    void setRunner(QueryRunner* runner) { runner_ = runner; }

    void setText(const QString& text);
    QString text() const { return text_; }
    // The text holds a word: the results stand in for the list's own rows.
    bool isActive() const { return !wanted_.empty(); }
    // The text that stands has no answer yet: the rows shown are older.
    bool isPending() const { return isActive() && answered_ != wanted_; }
    // The rows {id, label} found for the text, in the order of their labels.
    QVariantList results() const { return results_; }
    // Rows have come for a text since the field was last empty.
    bool hasAnswer() const { return hasAnswer_; }
    QVariantMap resultsData() const { return resultsData_; }
    QString name() const { return name_; }
    QString prompt() const { return prompt_; }
    // The count line: empty while inactive or before the first answer, "Nenhum resultado." for none.
    QString status() const;
    static QString statusFor(qsizetype count);
    // Statements this search has started.
    int statements() const { return statements_; }

Q_SIGNALS:
    // Something of the above changed.
    void changed();

private:
    void ask();

    MakeQuery makeQuery_;
    QVariantMap resultsData_;
    QString name_;
    QString prompt_;
    QueryRunner* runner_ = nullptr;
    QString text_;
    // Folded words of the text that stands, of the query on its way, and of the rows shown.
    std::string wanted_;
    std::string asking_;
    std::string answered_;
    bool inFlight_ = false;
    bool hasAnswer_ = false;
    QVariantList results_;
    int statements_ = 0;
};

} // namespace pelmora
