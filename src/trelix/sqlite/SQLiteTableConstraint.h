#pragma once

#include <optional>
#include <string>
#include <vector>

namespace trelix {

class SQLiteTable;

// One table constraint (primary key, unique, check, foreign key) and its text in the create statement.
class SQLiteTableConstraint {
public:
    static constexpr const char* PRIMARY_KEY = "PRIMARY KEY";
    static constexpr const char* UNIQUE = "UNIQUE";
    static constexpr const char* CHECK = "CHECK";
    static constexpr const char* FOREIGN_KEY = "FOREIGN KEY";

    explicit SQLiteTableConstraint(std::string kind, SQLiteTable* table = nullptr);

    const std::string& kind() const { return kind_; }
    std::string columns;
    std::string keys;
    std::string onConflict;
    std::string expression;
    std::optional<std::string> parentTable;
    std::optional<std::string> onUpdate;
    std::optional<std::string> onDelete;
    SQLiteTable* table = nullptr;

    const std::optional<std::string>& parentKeys() const { return parentKeys_; }
    const std::optional<std::string>& childKeys() const { return childKeys_; }
    // Setting the keys also splits them, without blanks, at ",".
    void setParentKeys(const std::string& value);
    void setChildKeys(const std::string& value);
    const std::vector<std::string>& parentKeysCollection() const { return parentKeysCollection_; }
    const std::vector<std::string>& childKeysCollection() const { return childKeysCollection_; }

    // The text in the create statement; empty for an incomplete check or foreign key.
    std::string toString() const;

private:
    std::string kind_;
    std::optional<std::string> parentKeys_;
    std::optional<std::string> childKeys_;
    std::vector<std::string> parentKeysCollection_;
    std::vector<std::string> childKeysCollection_;
};

} // namespace trelix
