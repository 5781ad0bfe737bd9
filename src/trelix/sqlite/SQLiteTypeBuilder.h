#pragma once

#include "trelix/sqlite/SQLiteRecord.h"
#include "trelix/sqlite/SQLiteTypeDescription.h"
#include "trelix/sqlite/SQLiteTypeRegistry.h"
#include "trelix/sqlite/SQLiteValueType.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace trelix {

// Declares a record type's description once, in field order, and enters it in the registry:
//
//   const SQLiteTypeDescription& Patient::description() {
//       static const auto& d = SQLiteTypeBuilder<Patient>("clinic::Patient")
//           .field("id", &Patient::id, {{"PrimaryKey"}})
//           .field("name", &Patient::name)
//           .build();
//       return d;
//   }
template <class T> class SQLiteTypeBuilder {
public:
    explicit SQLiteTypeBuilder(std::string qualifiedName) {
        d_.qualifiedName = std::move(qualifiedName);
        if constexpr (std::is_default_constructible_v<T>)
            d_.factory = [] { return std::make_shared<T>(); };
    }

    // A type annotation (table constraints).
    SQLiteTypeBuilder& annotate(SQLiteAnnotation annotation) {
        d_.annotations.push_back(std::move(annotation));
        return *this;
    }

    // A plain field backed by a data member.
    template <class M>
    SQLiteTypeBuilder& field(std::string name, M T::*member, std::vector<SQLiteAnnotation> annotations = {},
                             SQLiteAccess access = SQLiteAccess::ReadWrite) {
        SQLiteFieldDescription f;
        f.name = std::move(name);
        f.typeName = SQLiteValueType::nameOf<M>();
        f.access = access;
        f.annotations = std::move(annotations);
        f.get = [member](const SQLiteRecord& r) {
            return SQLiteValueType::toValue(static_cast<const T&>(r).*member);
        };
        f.set = [member](SQLiteRecord& r, const Value& v) {
            static_cast<T&>(r).*member = SQLiteValueType::fromValue<M>(v);
        };
        d_.fields.push_back(std::move(f));
        return *this;
    }

    // A computed field that can only be read.
    template <class F> SQLiteTypeBuilder& readOnly(std::string name, std::string typeName, F getter) {
        SQLiteFieldDescription f;
        f.name = std::move(name);
        f.typeName = std::move(typeName);
        f.access = SQLiteAccess::ReadOnly;
        f.get = [getter](const SQLiteRecord& r) { return Value(getter(static_cast<const T&>(r))); };
        d_.fields.push_back(std::move(f));
        return *this;
    }

    // A holder of related records as a typed list; C is the related record type.
    template <class C>
    SQLiteTypeBuilder& related(std::string name, std::vector<std::shared_ptr<C>> T::*member,
                               const std::string& relatedQualifiedName,
                               std::vector<SQLiteAnnotation> annotations) {
        SQLiteFieldDescription f =
            holder(std::move(name), SQLiteValueType::vectorOf(relatedQualifiedName), std::move(annotations));
        f.getRelated = [member](const SQLiteRecord& r) {
            SQLiteFieldDescription::Records out;
            for (const auto& c : static_cast<const T&>(r).*member)
                out.push_back(c);
            return out;
        };
        f.setRelated = [member](SQLiteRecord& r, const SQLiteFieldDescription::Records& rows) {
            auto& target = static_cast<T&>(r).*member;
            target.clear();
            for (const auto& row : rows)
                if (auto c = std::dynamic_pointer_cast<C>(row))
                    target.push_back(c);
        };
        d_.fields.push_back(std::move(f));
        return *this;
    }

    // A holder of one related record: it receives the first related row.
    template <class C>
    SQLiteTypeBuilder& related(std::string name, std::shared_ptr<C> T::*member,
                               const std::string& relatedQualifiedName,
                               std::vector<SQLiteAnnotation> annotations) {
        SQLiteFieldDescription f = holder(std::move(name), relatedQualifiedName, std::move(annotations));
        f.getRelated = [member](const SQLiteRecord& r) {
            SQLiteFieldDescription::Records out;
            if (const auto& c = static_cast<const T&>(r).*member)
                out.push_back(c);
            return out;
        };
        f.setRelated = [member](SQLiteRecord& r, const SQLiteFieldDescription::Records& rows) {
            auto& target = static_cast<T&>(r).*member;
            target = rows.empty() ? nullptr : std::dynamic_pointer_cast<C>(rows.front());
        };
        d_.fields.push_back(std::move(f));
        return *this;
    }

    // Enters the description in the registry and returns the stored one.
    const SQLiteTypeDescription& build() { return SQLiteTypeRegistry::add(d_); }
    // The description as built so far, without registering it.
    const SQLiteTypeDescription& peek() const { return d_; }

private:
    static SQLiteFieldDescription holder(std::string name, std::string typeName,
                                         std::vector<SQLiteAnnotation> annotations) {
        SQLiteFieldDescription f;
        f.name = std::move(name);
        f.typeName = std::move(typeName);
        f.annotations = std::move(annotations);
        // A holder counts as read-write; its plain-value accessors give and take nothing.
        f.get = [](const SQLiteRecord&) { return Value(); };
        f.set = [](SQLiteRecord&, const Value&) {};
        return f;
    }

    SQLiteTypeDescription d_;
};

} // namespace trelix
