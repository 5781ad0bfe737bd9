#pragma once

#include <QVariant>
#include <cstdint>
#include <string>

namespace pelmora {

// What a row tapped on a level-by-level list asks for: nothing, the next list's query, the
// selected item's detail query, or opening an item (a page, a pane) without a query.
struct LevelChoice {
    enum class Kind { Nothing, ListQuery, DetailQuery, Open };

    Kind kind = Kind::Nothing;
    std::string sql;
    // For Open: what is opened (a record or an id).
    QVariant value;

    // A row's "id" taken as a 32-bit integer, as every id of the content is.
    static std::int32_t idOf(const QVariant& row) {
        return static_cast<std::int32_t>(row.toMap().value(QStringLiteral("id")).toLongLong());
    }
};

} // namespace pelmora
