/*
 * Keeps one process-wide map from qualified names to descriptions, filled by add and searched by
 * find and findByClassName; a replaced description moves to a second list so that pointers to it
 * stay valid.
 */
#include "trelix/sqlite/SQLiteTypeRegistry.h"

#include "trelix/sqlite/SQLiteAnnotation.h"
#include "trelix/sqlite/SQLiteTypeDescription.h"

#include <map>
#include <memory>

namespace trelix {

namespace {

struct Store {
    std::map<std::string, std::shared_ptr<SQLiteTypeDescription>> byName;
    // Replaced descriptions stay alive: tables made from them still point at them.
    std::vector<std::shared_ptr<SQLiteTypeDescription>> retired;
};

// The static is built on the first call, so add can already run while other statics are being
// initialised.
Store& store() {
    static Store s;
    return s;
}

} // namespace

const SQLiteTypeDescription& SQLiteTypeRegistry::add(const SQLiteTypeDescription& description) {
    auto& s = store();
    auto stored = std::make_shared<SQLiteTypeDescription>(description);
    auto& slot = s.byName[description.qualifiedName];
    if (slot)
        s.retired.push_back(slot);
    slot = stored;
    return *stored;
}

const SQLiteTypeDescription* SQLiteTypeRegistry::find(const std::string& qualifiedName) {
    auto& s = store();
    auto it = s.byName.find(qualifiedName);
    return it == s.byName.end() ? nullptr : it->second.get();
}

// Walks the map in order of qualified name, so of a::Item and b::Item the one in a is returned.
const SQLiteTypeDescription* SQLiteTypeRegistry::findByClassName(const std::string& name) {
    const SQLiteAnnotation probe(name);
    for (const auto& [key, d] : store().byName)
        if (probe.is(d->className()))
            return d.get();
    return nullptr;
}

} // namespace trelix
