/*
 * Builds the calculator's picks from fixed texts, list rows or database rows, all through the
 * constructor that takes a label and an id. Database values first pass through toVariant, which
 * reduces them to the few Qt kinds a pick can hold.
 */
#include "pelmora/model/CalcGenericModel.h"

#include <utility>

namespace pelmora {

QVariant toVariant(const trelix::Value& value) {
    switch (value.type()) {
    case trelix::Value::Type::Bool:
        return value.toBool();
    case trelix::Value::Type::Int:
        return QVariant::fromValue<qint64>(value.toInt());
    case trelix::Value::Type::Real:
        return value.toDouble();
    case trelix::Value::Type::Text:
        return QString::fromStdString(value.text());
    default:
        return {};
    }
}

CalcGenericModel::CalcGenericModel() : label_(QStringLiteral("Selecione...")) {}

CalcGenericModel::CalcGenericModel(QString label, QVariant id)
    : label_(std::move(label)), value_(std::move(id)) {
    // An id of 30 gives the text "30"; without a value the text stays null.
    if (hasValue())
        id_ = value_.toString();
}

CalcGenericModel CalcGenericModel::emptySelection() {
    return {};
}

CalcGenericModel CalcGenericModel::emptyProduct() {
    return {QString(QLatin1String("")), QVariant()};
}

CalcGenericModel CalcGenericModel::fromOption(const OptionRow& row) {
    return {row.label, row.value};
}

CalcGenericModel CalcGenericModel::fromRecord(const trelix::Object& row, const std::string& idKey) {
    return {QString::fromStdString(row.get("label").toText()), toVariant(row.get(idKey))};
}

bool CalcGenericModel::hasValue() const {
    // Both checks are needed: a variant made from a type alone is valid yet null.
    return value_.isValid() && !value_.isNull();
}

} // namespace pelmora
