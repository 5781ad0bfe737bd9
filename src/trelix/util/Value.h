#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace trelix {

class Value;

// A keyed object that keeps its keys in insertion order, as plain data objects and query rows do.
class Object {
public:
    using Entry = std::pair<std::string, Value>;

    Object() = default;
    Object(std::initializer_list<Entry> entries);

    bool has(const std::string& key) const;
    // The value of the key, or a null value when the key is absent.
    const Value& get(const std::string& key) const;
    // Sets the key, appending it when new.
    void set(const std::string& key, Value value);
    Value& operator[](const std::string& key);
    bool remove(const std::string& key);
    // Room for that many keys, so filling a row of known width allocates once.
    void reserve(std::size_t count) { entries_.reserve(count); }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }

    bool operator==(const Object& other) const;

private:
    std::vector<Entry> entries_;
};

using List = std::vector<Value>;
using Blob = std::vector<std::uint8_t>;

// A plain data value: null, truth value, integer, real, text (UTF-8), bytes, list or keyed object.
// Lists and objects are held by value, so copying a Value is a deep copy.
class Value {
public:
    enum class Type { Null, Bool, Int, Real, Text, Bytes, Array, Object };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : data_(b) {}
    Value(int i) : data_(static_cast<std::int64_t>(i)) {}
    Value(std::int64_t i) : data_(i) {}
    Value(double d) : data_(d) {}
    Value(const char* s) : data_(std::string(s)) {}
    Value(std::string s) : data_(std::move(s)) {}
    Value(Blob b) : data_(std::move(b)) {}
    Value(List l) : data_(std::move(l)) {}
    Value(Object o) : data_(std::move(o)) {}

    Type type() const;
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isInt() const { return type() == Type::Int; }
    bool isReal() const { return type() == Type::Real; }
    bool isNumber() const { return isInt() || isReal(); }
    bool isText() const { return type() == Type::Text; }
    bool isBlob() const { return type() == Type::Bytes; }
    bool isList() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }

    // Readers with a fallback for other types; numbers convert between integer and real.
    bool toBool(bool fallback = false) const;
    std::int64_t toInt(std::int64_t fallback = 0) const;
    double toDouble(double fallback = 0.0) const;
    // Text of a text value; numbers and truth values written out; otherwise the fallback.
    std::string toText(const std::string& fallback = {}) const;

    const std::string& text() const; // requires isText()
    const Blob& blob() const;        // requires isBlob()
    const List& list() const;        // requires isList()
    List& list();
    const Object& object() const; // requires isObject()
    Object& object();

    // Member of an object value (null when absent or not an object).
    const Value& operator[](const std::string& key) const;
    // Element of a list value (null when out of range or not a list).
    const Value& at(std::size_t index) const;

    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

    static const Value& null();

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Blob, List, Object> data_;
};

} // namespace trelix
