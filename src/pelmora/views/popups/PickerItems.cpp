/*
 * Converts database values to Qt variants for a picker and back again. Both directions walk nested
 * lists and objects recursively; toValue and toObject call each other for records inside records.
 * A row such as {id: 7, label: "A"} becomes a map with a 64-bit integer and a string, and returns
 * with the same kinds.
 */
#include "pelmora/views/popups/PickerItems.h"

#include <QVariantMap>

namespace pelmora {

QVariantList PickerItems::fromRows(const trelix::Value& rows) {
    QVariantList items;
    // Covers the null result as well as a single value that is not a list.
    if (!rows.isList())
        return items;
    items.reserve(static_cast<qsizetype>(rows.list().size()));
    for (const trelix::Value& row : rows.list())
        items.append(fromValue(row));
    return items;
}

QVariant PickerItems::fromValue(const trelix::Value& value) {
    using Type = trelix::Value::Type;
    switch (value.type()) {
    // The invalid variant still takes its place in a list: [1, null, 2] becomes three elements, so
    // positions are kept. On the way back it turns into null, which means bytes do not survive the
    // round trip.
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

trelix::Value PickerItems::toValue(const QVariant& item) {
    switch (item.typeId()) {
    case QMetaType::Bool:
        return trelix::Value(item.toBool());
    // Items built in code may hold any of these integer widths, while fromValue produces only
    // LongLong; all end up as one 64-bit kind.
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return trelix::Value(static_cast<std::int64_t>(item.toLongLong()));
    case QMetaType::Double:
    case QMetaType::Float:
        return trelix::Value(item.toDouble());
    case QMetaType::QString:
        return trelix::Value(item.toString().toStdString());
    case QMetaType::QVariantList: {
        trelix::List list;
        for (const QVariant& element : item.toList())
            list.push_back(toValue(element));
        return trelix::Value(std::move(list));
    }
    case QMetaType::QVariantMap:
        return trelix::Value(toObject(item));
    default:
        return {};
    }
}

trelix::Object PickerItems::toObject(const QVariant& item) {
    trelix::Object row;
    // Without this test a plain text item would go through toMap() and its kind would go
    // unnoticed; here the empty row is a deliberate result.
    if (item.typeId() != QMetaType::QVariantMap)
        return row;
    const QVariantMap record = item.toMap();
    // QVariantMap orders its keys; a row's own column order is not kept through a picker.
    for (auto it = record.constBegin(); it != record.constEnd(); ++it)
        row.set(it.key().toStdString(), toValue(it.value()));
    return row;
}

} // namespace pelmora
