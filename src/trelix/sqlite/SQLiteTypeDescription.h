#pragma once

#include "trelix/sqlite/SQLiteAnnotation.h"
#include "trelix/sqlite/SQLiteFieldDescription.h"
#include "trelix/util/Value.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace trelix {

class SQLiteRecord;

// What the database layer knows of a record type: its qualified name ("package::Name", or the bare
// name), its annotations, its fields in declaration order and a factory for new records.
// Build one with SQLiteTypeBuilder and keep it for the life of the process (see SQLiteTypeRegistry).
class SQLiteTypeDescription {
public:
    using Factory = std::function<std::shared_ptr<SQLiteRecord>()>;

    std::string qualifiedName;
    std::vector<SQLiteAnnotation> annotations;
    std::vector<SQLiteFieldDescription> fields;
    Factory factory;

    // The part after the last "::" (the whole name when there is none).
    std::string className() const;
    const SQLiteFieldDescription* field(const std::string& name) const;

    // A new record of this type (nullptr when the type has no factory).
    std::shared_ptr<SQLiteRecord> create() const;
    // Writes every writable plain field whose name is a key of the row.
    void fill(SQLiteRecord& record, const Object& row) const;
    // A new record filled from the row.
    std::shared_ptr<SQLiteRecord> fromRow(const Object& row) const;
    // The values of every read-write plain field, keyed by field name, in declaration order.
    Object values(const SQLiteRecord& record) const;
};

} // namespace trelix
