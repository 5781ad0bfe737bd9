/*
 * Maps a named SQL statement to a database record and prints it for diagnostics.
 */
#include "trelix/sqlite/SQLProcedure.h"

#include "trelix/sqlite/SQLiteTypeBuilder.h"

namespace trelix {

const SQLiteTypeDescription& SQLProcedure::description() {
    // Built once, on the first call; the static reference keeps later calls from building it
    // again.
    static const SQLiteTypeDescription& d =
        SQLiteTypeBuilder<SQLProcedure>("trelix.sqlite::SQLProcedure")
            .field("name", &SQLProcedure::name, {SQLiteAnnotation("PrimaryKey")})
            .field("query", &SQLProcedure::query)
            .build();
    return d;
}

std::string SQLProcedure::toString() const {
    return "********* PROCEDURE *******\nname: " + name + "\nquery<:" + query + ">\n" + std::string(27, '*');
}

} // namespace trelix
