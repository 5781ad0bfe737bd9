#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace pelmora {

// One row of a reference list: what a picker shows and the value the computations use.
struct OptionRow {
    QString label;
    QVariant value;

    // The row as the plain record a picker receives and hands back ("label", "value").
    QVariantMap toMap() const;
    static OptionRow fromMap(const QVariantMap& map);

    bool operator==(const OptionRow& other) const = default;
};

using OptionList = QList<OptionRow>;

} // namespace pelmora
