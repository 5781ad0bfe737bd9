#pragma once

#include <string>
#include <vector>

namespace trelix {

class SQLiteTypeDescription;

// Every record type description known to the process, by qualified name. Descriptions are kept for
// the life of the process, so the pointers handed out stay valid.
class SQLiteTypeRegistry {
public:
    SQLiteTypeRegistry() = delete;

    // Stores a copy of the description (replacing one of the same name) and returns the stored one.
    static const SQLiteTypeDescription& add(const SQLiteTypeDescription& description);
    static const SQLiteTypeDescription* find(const std::string& qualifiedName);
    // The type whose class name (part after "::") equals the name without regard to letter case.
    static const SQLiteTypeDescription* findByClassName(const std::string& name);
};

} // namespace trelix
