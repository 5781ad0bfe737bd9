/*
 * Keeps keyed objects as a flat list of entries and wraps nulls, scalars, bytes, lists and such
 * objects in one variant, so data trees nest by value. Key lookups scan the entries in order, and
 * a const lookup that misses yields one shared null instead of an error. The to... readers convert
 * or fall back, while the direct accessors throw std::bad_variant_access on another type.
 */
#include "trelix/util/Value.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace trelix {

// A key listed twice keeps its first place but takes the last value, because each entry goes
// through set.
Object::Object(std::initializer_list<Entry> entries) {
    for (const auto& e : entries)
        set(e.first, e.second);
}

bool Object::has(const std::string& key) const {
    for (const auto& e : entries_)
        if (e.first == key)
            return true;
    return false;
}

// The reference points into the entry list or at the shared null, so adding or removing keys can
// leave it dangling.
const Value& Object::get(const std::string& key) const {
    for (const auto& e : entries_)
        if (e.first == key)
            return e.second;
    return Value::null();
}

void Object::set(const std::string& key, Value value) {
    (*this)[key] = std::move(value);
}

// Even reading an absent key this way appends it with a null value; get and has look without
// changing the object.
Value& Object::operator[](const std::string& key) {
    for (auto& e : entries_)
        if (e.first == key)
            return e.second;
    entries_.emplace_back(key, Value());
    return entries_.back().second;
}

bool Object::remove(const std::string& key) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->first == key) {
            entries_.erase(it);
            return true;
        }
    }
    return false;
}

// Order does not matter: with unique keys and equal sizes, matching every key one way is enough.
bool Object::operator==(const Object& other) const {
    if (size() != other.size())
        return false;
    for (const auto& e : entries_)
        if (!other.has(e.first) || other.get(e.first) != e.second)
            return false;
    return true;
}

// Type must name its members in the order of the variant's alternatives, since the index is cast
// directly.
Value::Type Value::type() const {
    return static_cast<Type>(data_.index());
}

bool Value::toBool(bool fallback) const {
    switch (type()) {
    case Type::Bool:
        return std::get<bool>(data_);
    case Type::Int:
        return std::get<std::int64_t>(data_) != 0;
    case Type::Real:
        return std::get<double>(data_) != 0.0;
    default:
        return fallback;
    }
}

std::int64_t Value::toInt(std::int64_t fallback) const {
    switch (type()) {
    case Type::Bool:
        return std::get<bool>(data_) ? 1 : 0;
    case Type::Int:
        return std::get<std::int64_t>(data_);
    // The fraction is cut toward zero, so -2.9 gives -2; infinities and NaN give the fallback.
    case Type::Real: {
        const double d = std::get<double>(data_);
        return std::isfinite(d) ? static_cast<std::int64_t>(d) : fallback;
    }
    default:
        return fallback;
    }
}

double Value::toDouble(double fallback) const {
    switch (type()) {
    case Type::Bool:
        return std::get<bool>(data_) ? 1.0 : 0.0;
    case Type::Int:
        return static_cast<double>(std::get<std::int64_t>(data_));
    case Type::Real:
        return std::get<double>(data_);
    default:
        return fallback;
    }
}

std::string Value::toText(const std::string& fallback) const {
    switch (type()) {
    case Type::Text:
        return std::get<std::string>(data_);
    case Type::Bool:
        return std::get<bool>(data_) ? "true" : "false";
    case Type::Int:
        return std::to_string(std::get<std::int64_t>(data_));
    case Type::Real: {
        // Shortest form that reads back to the same number.
        char buf[32];
        const double d = std::get<double>(data_);
        // 0.12 fails at one digit ("0.1") and passes at two; 100 already passes as "1e+02".
        // Seventeen digits identify any double, and NaN, equal to nothing, runs through all
        // rounds.
        for (int precision = 1; precision <= 17; ++precision) {
            std::snprintf(buf, sizeof buf, "%.*g", precision, d);
            if (std::strtod(buf, nullptr) == d)
                break;
        }
        return buf;
    }
    default:
        return fallback;
    }
}

const std::string& Value::text() const {
    return std::get<std::string>(data_);
}
const Blob& Value::blob() const {
    return std::get<Blob>(data_);
}
const List& Value::list() const {
    return std::get<List>(data_);
}
List& Value::list() {
    return std::get<List>(data_);
}
const Object& Value::object() const {
    return std::get<Object>(data_);
}
Object& Value::object() {
    return std::get<Object>(data_);
}

const Value& Value::operator[](const std::string& key) const {
    return isObject() ? object().get(key) : null();
}

const Value& Value::at(std::size_t index) const {
    if (!isList() || index >= list().size())
        return null();
    return list()[index];
}

bool Value::operator==(const Value& other) const {
    if (isNumber() && other.isNumber()) {
        // Integers compare as integers because doubles cannot tell all neighbours above 2^53
        // apart. A mixed pair compares as doubles, so 1 equals 1.0, but true never equals 1.
        if (isInt() && other.isInt())
            return toInt() == other.toInt();
        return toDouble() == other.toDouble();
    }
    if (type() != other.type())
        return false;
    switch (type()) {
    case Type::Null:
        return true;
    case Type::Bool:
        return std::get<bool>(data_) == std::get<bool>(other.data_);
    case Type::Text:
        return text() == other.text();
    case Type::Bytes:
        return blob() == other.blob();
    case Type::Array:
        return list() == other.list();
    case Type::Object:
        return object() == other.object();
    default:
        return false;
    }
}

const Value& Value::null() {
    static const Value n;
    return n;
}

} // namespace trelix
