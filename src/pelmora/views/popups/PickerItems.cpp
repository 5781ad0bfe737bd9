/*
 * Turns query values, loaded rows, reference rows and plain texts into QVariant items, and leads a
 * picked item back to its row. Each itemsOf has a rowOf partner that relies on what the former put
 * in: a position, the whole record or the text itself. The rowOf results point into the container
 * passed in, so they hold only while it lives and stays unchanged.
 */
#include "pelmora/views/popups/PickerItems.h"

#include <QVariantMap>

namespace pelmora {

QVariantList PickerItems::fromRows(const trelix::Value& rows) {
    QVariantList items;
    if (!rows.isList())
        return items;
    items.reserve(static_cast<qsizetype>(rows.list().size()));
    for (const trelix::Value& row : rows.list())
        items.append(fromValue(row));
    return items;
}

// Nested lists and objects are converted by recursion, so a Bytes field inside an object keeps its
// key in the record, with an invalid value.
QVariant PickerItems::fromValue(const trelix::Value& value) {
    using Type = trelix::Value::Type;
    switch (value.type()) {
    case Type::Null:
    case Type::Bytes:
        return {};
    case Type::Bool:
        return QVariant(value.toBool());
    case Type::Int:
        return QVariant(static_cast<qlonglong>(value.toInt()));
    case Type::Real:
        return QVariant(value.toDouble());
    case Type::Text:
        return QVariant(QString::fromStdString(value.text()));
    case Type::Array: {
        QVariantList list;
        for (const trelix::Value& element : value.list())
            list.append(fromValue(element));
        return list;
    }
    case Type::Object: {
        QVariantMap record;
        for (const auto& [key, field] : value.object())
            record.insert(QString::fromStdString(key), fromValue(field));
        return record;
    }
    }
    return {};
}

QVariantList PickerItems::itemsOf(const std::vector<trelix::Object>& rows) {
    QVariantList items;
    items.reserve(static_cast<qsizetype>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i)
        items << QVariant(
            QVariantMap{{QStringLiteral("label"), QString::fromStdString(rows[i].get("label").toText())},
                        {QStringLiteral("index"), QVariant(static_cast<int>(i))}});
    return items;
}

const trelix::Object* PickerItems::rowOf(const std::vector<trelix::Object>& rows, const QVariant& item) {
    bool ok = false;
    // An item that is no record, or has no numeric index, leaves ok false. With 3 rows, index 2
    // gives the last row and index 3 gives null.
    const int index = item.toMap().value(QStringLiteral("index")).toInt(&ok);
    if (!ok || index < 0 || static_cast<std::size_t>(index) >= rows.size())
        return nullptr;
    return &rows[static_cast<std::size_t>(index)];
}

QVariantList PickerItems::itemsOf(const OptionList& rows) {
    QVariantList items;
    items.reserve(rows.size());
    for (const OptionRow& row : rows)
        items.append(row.toMap());
    return items;
}

const OptionRow* PickerItems::rowOf(const OptionList& rows, const QVariant& item) {
    if (item.typeId() != QMetaType::QVariantMap)
        return nullptr;
    const OptionRow picked = OptionRow::fromMap(item.toMap());
    // Rows are compared by value, not by place; of several equal rows the first is returned.
    for (const OptionRow& row : rows) {
        if (row == picked)
            return &row;
    }
    return nullptr;
}

QVariantList PickerItems::itemsOf(const QStringList& choices) {
    QVariantList items;
    items.reserve(choices.size());
    for (const QString& choice : choices)
        items.append(choice);
    return items;
}

const QString* PickerItems::rowOf(const QStringList& choices, const QVariant& item) {
    if (item.typeId() != QMetaType::QString)
        return nullptr;
    // The match is exact and case-sensitive; a text that occurs twice leads to its first place.
    const qsizetype at = choices.indexOf(item.toString());
    return at < 0 ? nullptr : &choices[at];
}

} // namespace pelmora
