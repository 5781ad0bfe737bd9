/*
 * Maps C++ member types to the type names used in field descriptions and converts members to and
 * from Value. The three templates choose their branch at compile time by the member type, so the
 * branches that do not fit are not instantiated. SQLiteTypeBuilder::field calls nameOf while
 * describing a field and puts toValue and fromValue into its accessors. A new member type
 * therefore needs a branch in nameOf, and one in the other two where their last branch does not
 * suit it.
 */
#pragma once

#include "trelix/util/DateUtil.h"
#include "trelix/util/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

namespace trelix {

// Names of the value types that record fields declare, and the conversion of field members to and
// from plain values. Date-times travel as integer milliseconds since the epoch (null when absent).
class SQLiteValueType {
public:
    SQLiteValueType() = delete;

    static constexpr const char* BOOLEAN = "bool";
    static constexpr const char* DATE_TIME = "trelix::DateTime";
    static constexpr const char* INT32 = "int32";
    static constexpr const char* UINT32 = "uint32";
    static constexpr const char* INT64 = "int64";
    static constexpr const char* REAL = "double";
    static constexpr const char* TEXT = "std::string";
    // nameOf has no branch that returns this name, XML_LIST or OBSERVABLE_LIST, so field does not
    // produce them from a member.
    static constexpr const char* XML = "trelix::XmlDocument";
    static constexpr const char* XML_LIST = "trelix::XmlList";
    static constexpr const char* BYTES = "trelix::Blob";
    static constexpr const char* LIST = "trelix::List";
    static constexpr const char* OBJECT = "trelix::Object";
    static constexpr const char* OBSERVABLE_LIST = "trelix::ObservableList";

    // The typed list of a record type: "trelix::Vector<" + qualified name + ">".
    static std::string vectorOf(const std::string& qualifiedName);

    static Value fromDateTime(const std::optional<DateTime>& date);
    // Integer milliseconds, or a text of the form YYYY-MM-DD HH:MM:SS in local time.
    static std::optional<DateTime> toDateTime(const Value& value);

    template <class M> static const char* nameOf();
    template <class M> static Value toValue(const M& member);
    template <class M> static M fromValue(const Value& value);
};

// Types must match exactly, so a float member is refused at build time instead of passing as a
// double. The condition sizeof(M) == 0 depends on M, which holds the assertion back until an
// unsupported type is really used.
template <class M> const char* SQLiteValueType::nameOf() {
    if constexpr (std::is_same_v<M, bool>)
        return BOOLEAN;
    else if constexpr (std::is_same_v<M, std::int32_t>)
        return INT32;
    else if constexpr (std::is_same_v<M, std::uint32_t>)
        return UINT32;
    else if constexpr (std::is_same_v<M, std::int64_t>)
        return INT64;
    else if constexpr (std::is_same_v<M, double>)
        return REAL;
    else if constexpr (std::is_same_v<M, std::string>)
        return TEXT;
    else if constexpr (std::is_same_v<M, Blob>)
        return BYTES;
    else if constexpr (std::is_same_v<M, List>)
        return LIST;
    else if constexpr (std::is_same_v<M, Object>)
        return OBJECT;
    else if constexpr (std::is_same_v<M, std::optional<DateTime>>)
        return DATE_TIME;
    else if constexpr (std::is_same_v<M, Value>)
        return "trelix::Value";
    else
        static_assert(sizeof(M) == 0, "unsupported field type");
}

// Both 32-bit kinds widen to int64 first, which keeps the number: a uint32 of 4294967295 stays
// positive and does not turn into -1.
template <class M> Value SQLiteValueType::toValue(const M& member) {
    if constexpr (std::is_same_v<M, std::int32_t> || std::is_same_v<M, std::uint32_t>)
        return Value(static_cast<std::int64_t>(member));
    else if constexpr (std::is_same_v<M, std::optional<DateTime>>)
        return fromDateTime(member);
    else
        return Value(member);
}

// A blob, list or object member becomes empty when the value is of another kind; it does not keep
// its old content. The bool test has to precede the integral one, because std::is_integral_v holds
// for bool as well.
template <class M> M SQLiteValueType::fromValue(const Value& value) {
    if constexpr (std::is_same_v<M, bool>)
        return value.toBool();
    else if constexpr (std::is_integral_v<M>)
        return static_cast<M>(value.toInt());
    else if constexpr (std::is_same_v<M, double>)
        return value.toDouble();
    else if constexpr (std::is_same_v<M, std::string>)
        return value.toText();
    else if constexpr (std::is_same_v<M, Blob>)
        return value.isBlob() ? value.blob() : Blob{};
    else if constexpr (std::is_same_v<M, List>)
        return value.isList() ? value.list() : List{};
    else if constexpr (std::is_same_v<M, Object>)
        return value.isObject() ? value.object() : Object{};
    else if constexpr (std::is_same_v<M, std::optional<DateTime>>)
        return toDateTime(value);
    else
        return value;
}

} // namespace trelix
