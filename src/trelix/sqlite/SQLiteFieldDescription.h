#pragma once

#include "trelix/sqlite/SQLiteAnnotation.h"
#include "trelix/util/Value.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace trelix {

class SQLiteRecord;

enum class SQLiteAccess { ReadWrite, ReadOnly, WriteOnly };

// One field of a record type: name, value type name (see SQLiteValueType), access kind and
// annotations, with the accessors through which the layer reads and writes it.
class SQLiteFieldDescription {
public:
    using Getter = std::function<Value(const SQLiteRecord&)>;
    using Setter = std::function<void(SQLiteRecord&, const Value&)>;
    using Records = std::vector<std::shared_ptr<SQLiteRecord>>;
    // Holder fields of related records take and give records instead of plain values.
    using RelatedGetter = std::function<Records(const SQLiteRecord&)>;
    using RelatedSetter = std::function<void(SQLiteRecord&, const Records&)>;

    std::string name;
    std::string typeName;
    SQLiteAccess access = SQLiteAccess::ReadWrite;
    std::vector<SQLiteAnnotation> annotations;

    Getter get;
    Setter set;
    RelatedGetter getRelated;
    RelatedSetter setRelated;

    bool readable() const { return access != SQLiteAccess::WriteOnly && static_cast<bool>(get); }
    bool writable() const { return access != SQLiteAccess::ReadOnly && static_cast<bool>(set); }
    bool holdsRecords() const { return static_cast<bool>(setRelated); }
    // True when an annotation with this exact tag is present ("Ignore" is matched this way).
    bool hasAnnotationExactly(const std::string& tag) const;
};

} // namespace trelix
