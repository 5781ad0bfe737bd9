/*
 * Searches a field's annotations for an equal tag, stopping at the first match.
 */
#include "trelix/sqlite/SQLiteFieldDescription.h"

namespace trelix {

bool SQLiteFieldDescription::hasAnnotationExactly(const std::string& tag) const {
    for (const auto& a : annotations)
        if (a.tag() == tag)
            return true;
    return false;
}

} // namespace trelix
