/*
 * Moves values between records and plain rows by walking the field list, where the accessors of
 * each field do the actual reading and writing, and fromRow joins create and fill.
 */
#include "trelix/sqlite/SQLiteTypeDescription.h"

#include "trelix/sqlite/SQLiteRecord.h"

namespace trelix {

std::string SQLiteTypeDescription::className() const {
    auto pos = qualifiedName.rfind("::");
    return pos == std::string::npos ? qualifiedName : qualifiedName.substr(pos + 2);
}

// The result points into fields, so adding a field later can invalidate it.
const SQLiteFieldDescription* SQLiteTypeDescription::field(const std::string& name) const {
    for (const auto& f : fields)
        if (f.name == name)
            return &f;
    return nullptr;
}

std::shared_ptr<SQLiteRecord> SQLiteTypeDescription::create() const {
    return factory ? factory() : nullptr;
}

// A field without a key in the row keeps its present value, and fields that hold related records
// are left alone.
void SQLiteTypeDescription::fill(SQLiteRecord& record, const Object& row) const {
    for (const auto& f : fields)
        if (f.writable() && !f.holdsRecords() && row.has(f.name))
            f.set(record, row.get(f.name));
}

std::shared_ptr<SQLiteRecord> SQLiteTypeDescription::fromRow(const Object& row) const {
    auto record = create();
    if (record)
        fill(*record, row);
    return record;
}

Object SQLiteTypeDescription::values(const SQLiteRecord& record) const {
    Object out;
    for (const auto& f : fields)
        if (f.access == SQLiteAccess::ReadWrite && f.get && !f.holdsRecords())
            out.set(f.name, f.get(record));
    return out;
}

} // namespace trelix
