#pragma once

namespace trelix {

class SQLiteTypeDescription;

// Base of every object that the database layer maps to a table row. The type description tells the
// layer the record's name, fields and annotations, since C++ offers no run-time reflection.
class SQLiteRecord {
public:
    virtual ~SQLiteRecord() = default;
    virtual const SQLiteTypeDescription& typeDescription() const = 0;

protected:
    SQLiteRecord() = default;
    SQLiteRecord(const SQLiteRecord&) = default;
    SQLiteRecord& operator=(const SQLiteRecord&) = default;
};

} // namespace trelix
