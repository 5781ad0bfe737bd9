#pragma once

#include "pelmora/model/OptionRow.h"
#include "trelix/util/Value.h"

#include <QString>
#include <QVariant>
#include <string>

namespace pelmora {

// One pick of the calculator: what the picker's button shows, the picked value, and that value as
// text. It is always built from a label and an id; the id gives both the value and its text.
class CalcGenericModel {
public:
    // The empty selection: "Selecione..." and no value.
    CalcGenericModel();
    CalcGenericModel(QString label, QVariant id);

    static CalcGenericModel emptySelection();
    // The product pair after the product list changed: an empty label and no value.
    static CalcGenericModel emptyProduct();
    // A pick from a reference list: the row's label, and its value as id.
    static CalcGenericModel fromOption(const OptionRow& row);
    // A pick from a database row: its "label", and the column idKey as id.
    static CalcGenericModel fromRecord(const trelix::Object& row, const std::string& idKey = "id");

    const QString& label() const { return label_; }
    const QVariant& value() const { return value_; }
    // The value as text; a null text when there is no value.
    const QString& id() const { return id_; }
    bool hasValue() const;

    bool operator==(const CalcGenericModel& other) const = default;

private:
    QString label_;
    QVariant value_;
    QString id_;
};

// A plain data value as a Qt value: null stays invalid, numbers keep their kind, text becomes
// QString; bytes, lists and objects have no use in a pick and become invalid too.
QVariant toVariant(const trelix::Value& value);

} // namespace pelmora
