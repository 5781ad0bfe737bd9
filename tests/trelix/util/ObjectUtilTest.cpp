/*
 * Checks the helpers that copy, compare, name and convert dynamic values, including the loose
 * object notation with bare keys. Most tests build a Value from nested Object and List literals,
 * pass it through one static function and compare the result by content.
 */
#include "trelix/util/ObjectUtil.h"

#include <gtest/gtest.h>
#include <type_traits>

using trelix::List;
using trelix::Object;
using trelix::ObjectUtil;
using trelix::Value;

namespace {

// Only static operations: the class cannot be made.
static_assert(!std::is_default_constructible_v<trelix::ObjectUtil>);

TEST(ObjectUtil, CloneIsADeepCopy) {
    Value original(Object{{"nome", "Vezozi"}, {"itens", List{Value(1), Value(Object{{"k", 2}})}}});
    Value copy = ObjectUtil::clone(original);
    EXPECT_EQ(copy, original);
    // Both writes go to the copy, one of them inside an object in a list, so a shared inner
    // container would show up in the original.
    copy.object()["itens"].list()[1].object().set("k", 99);
    copy.object().set("nome", "outro");
    EXPECT_EQ(original["itens"].at(1)["k"], Value(2));
    EXPECT_EQ(original["nome"], Value("Vezozi"));
}

TEST(ObjectUtil, CompareObjectsLooksOnlyAtTheKeysOfTheFirstAndGoesInDepth) {
    const Value small(Object{{"a", 1}, {"n", Object{{"x", "y"}}}});
    const Value large(Object{{"a", 1}, {"b", 2}, {"n", Object{{"x", "y"}, {"z", 0}}}});
    // The extra "b" and the nested "z" of the second value are ignored; with the arguments
    // swapped, "b" has no partner and the result is false.
    EXPECT_TRUE(ObjectUtil::compareObjects(small, large));
    EXPECT_FALSE(ObjectUtil::compareObjects(large, small));
    const Value nestedDiffers(Object{{"a", 1}, {"n", Object{{"x", "w"}}}});
    EXPECT_FALSE(ObjectUtil::compareObjects(nestedDiffers, large));
    // The number 1 and the text "1" differ: the comparison does not convert.
    EXPECT_FALSE(ObjectUtil::compareObjects(Value(Object{{"a", 1}}), Value(Object{{"a", "1"}})));
}

TEST(ObjectUtil, CastValueReadsTruthValuesAndNumbers) {
    struct Case {
        const char* text;
        Value expected;
    };
    // Truth values are read in either case and an exponent is accepted. The whole text must be a
    // plain decimal number, so "inf", "0x1A" and "12a" stay texts, although strtod would read a
    // number from each.
    const Case cases[] = {
        {"true", Value(true)}, {"FALSE", Value(false)}, {"42", Value(42)},     {"-3", Value(-3)},
        {"2.5", Value(2.5)},   {"1e3", Value(1000.0)},  {"abc", Value("abc")}, {"", Value("")},
        {"inf", Value("inf")}, {"0x1A", Value("0x1A")}, {"12a", Value("12a")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ObjectUtil::castValue(c.text), c.expected) << c.text;
}

TEST(ObjectUtil, CreateObjectAndObject2StringReadAndWriteObjectTexts) {
    // Text around the braces is dropped, and blanks around a colon do not matter. The colon inside
    // the quoted address must not be taken for the end of a key.
    const Value read = ObjectUtil::createObject(
        R"(x {nome: 'Maçã', peso : 1.5, ativo:TRUE, tag:"a", n:7, url:'http://a.b'} y)");
    ASSERT_TRUE(read.isObject());
    EXPECT_EQ(read, Value(Object{{"nome", "Maçã"},
                                 {"peso", 1.5},
                                 {"ativo", true},
                                 {"tag", "a"},
                                 {"n", 7},
                                 {"url", "http://a.b"}}));
    EXPECT_TRUE(ObjectUtil::createObject("sem chaves").isNull());

    // The list and the null member are left out of the written text.
    const Value written(Object{{"a", 1}, {"b", "dois"}, {"c", false}, {"lista", List{}}, {"nada", nullptr}});
    EXPECT_EQ(ObjectUtil::object2String(written), "{a:1, b:'dois', c:false}");
    // A null value gives no text at all, not "{}".
    EXPECT_EQ(ObjectUtil::object2String(Value()), std::nullopt);
}

TEST(ObjectUtil, TypeNames) {
    EXPECT_EQ(ObjectUtil::getTypeOf(Value(List{})), "array");
    EXPECT_EQ(ObjectUtil::getTypeOf(Value(Object{})), "object");
    EXPECT_EQ(ObjectUtil::getTypeOf(Value(1.5)), "number");
    EXPECT_EQ(ObjectUtil::getTypeOf(Value(3)), "number");
    EXPECT_EQ(ObjectUtil::getTypeOf(Value("t")), "string");
    EXPECT_EQ(ObjectUtil::getTypeOf(Value(true)), "boolean");
    // The type name is matched without regard to case, and a list does not count as an object.
    EXPECT_TRUE(ObjectUtil::isTypeOf(Value(List{}), "Array"));
    EXPECT_FALSE(ObjectUtil::isTypeOf(Value(List{}), "object"));
}

} // namespace
