#pragma once

#include "pelmora/model/OptionRow.h"
#include "trelix/util/Value.h"

#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <vector>

namespace pelmora {

// Between rows and the items of a list or a picker. A list of query rows shows records with all
// their fields. A picker is opened with the rows it offers and hands back one of the items made
// from them; rowOf finds the row that item stands for among those same rows, so a list loaded while
// the picker was open cannot shift the pick onto another row.
class PickerItems {
public:
    PickerItems() = delete;

    // Each row of a query result as a record (QVariantMap) whose "label" a list shows; a null result
    // (no rows) gives no items.
    static QVariantList fromRows(const trelix::Value& rows);
    // Null stays invalid, numbers keep their kind, text becomes QString, objects become records and
    // lists become item lists. Bytes have no use in a picker and become invalid.
    static QVariant fromValue(const trelix::Value& value);

    // Loaded rows: each row's "label" and its place among the rows ("index").
    static QVariantList itemsOf(const std::vector<trelix::Object>& rows);
    static const trelix::Object* rowOf(const std::vector<trelix::Object>& rows, const QVariant& item);
    // Reference rows: each row as its record ("label", "value").
    static QVariantList itemsOf(const OptionList& rows);
    static const OptionRow* rowOf(const OptionList& rows, const QVariant& item);
    // Plain choices: each text as it is.
    static QVariantList itemsOf(const QStringList& choices);
    static const QString* rowOf(const QStringList& choices, const QVariant& item);
};

} // namespace pelmora
