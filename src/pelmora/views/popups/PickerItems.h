#pragma once

#include "trelix/util/Value.h"

#include <QVariant>
#include <QVariantList>

namespace pelmora {

// Between database rows and picker items: a row becomes a record (QVariantMap) whose "label" the
// picker shows, and a picked item becomes a row again.
class PickerItems {
public:
    PickerItems() = delete;

    // Each row of a query result as an item; a null result (no rows) gives no items.
    static QVariantList fromRows(const trelix::Value& rows);
    // Null stays invalid, numbers keep their kind, text becomes QString, objects become records and
    // lists become item lists. Bytes have no use in a picker and become invalid.
    static QVariant fromValue(const trelix::Value& value);
    // The reverse: records become objects, item lists lists; other kinds become null.
    static trelix::Value toValue(const QVariant& item);
    // A picked record as a row; anything else gives an empty row.
    static trelix::Object toObject(const QVariant& item);
};

} // namespace pelmora
