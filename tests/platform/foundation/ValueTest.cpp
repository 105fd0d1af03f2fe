/*
 * Tests Value, the dynamically typed value that holds missing, null, bool, integer,
 * floating-point, text, array and object data. A table of TextCase rows drives a parameterised
 * test that checks text(), intValue(), doubleValue() and priceText() on each value. The remaining
 * tests cover boolValue(), lookups that fall through to Missing, the forms a key can take, copies
 * that do not share changes, insert() and append(), replacingNulls(), deep numeric equality and
 * the integer constructors.
 */
#include "platform/foundation/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/CaseNames.h"

using platform::Value;

namespace {

// One table row: the readings the four readers must return for value, with text and priceText held
// as UTF-8 and compared after QString::fromUtf8.
struct TextCase {
    const char *name;
    Value value;
    const char *text;
    qint64 intValue;
    double doubleValue;
    const char *priceText;
};

// One row per shape a reply value can take; the three readings screens use must agree on each.
const TextCase textCases[] = {
    {"integer", Value(5), "5", 5, 5.0, "5.00"},
    {"negative_integer", Value(-6), "-6", -6, -6.0, "-6.00"},
    {"integer_past_double_precision", Value(qint64(9007199254740993)), "9007199254740993", 9007199254740993,
     9007199254740992.0, "9007199254740992.00"},
    {"double_99_99", Value(99.99), "99.99", 99, 99.99, "99.99"},
    {"double_59_9", Value(59.9), "59.9", 59, 59.9, "59.90"},
    {"whole_double", Value(100.0), "100", 100, 100.0, "100.00"},
    {"double_0_1", Value(0.1), "0.1", 0, 0.1, "0.10"},
    {"negative_double", Value(-3.9), "-3.9", -3, -3.9, "-3.90"},
    {"million", Value(1e6), "1000000", 1000000, 1e6, "1000000.00"},
    {"double_past_qint64", Value(1e20), "1e+20", std::numeric_limits<qint64>::max(), 1e20,
     "100000000000000000000.00"},
    // "%.2f" rounds the binary value, as printf does.
    {"double_2_675", Value(2.675), "2.675", 2, 2.675, "2.67"},
    {"true", Value(true), "1", 1, 1.0, "1.00"},
    {"false", Value(false), "0", 0, 0.0, "0.00"},
    {"text_negative_leading_zero", Value("-06"), "-06", -6, -6.0, "-6.00"},
    {"text_spaces_and_plus", Value("  +42"), "  +42", 42, 42.0, "42.00"},
    {"text_digits_then_letters", Value("12abc"), "12abc", 12, 12.0, "12.00"},
    {"text_decimal", Value("3.9"), "3.9", 3, 3.9, "3.90"},
    {"text_price", Value("59.00"), "59.00", 59, 59.0, "59.00"},
    {"text_price_leading_zero", Value("059.90"), "059.90", 59, 59.9, "59.90"},
    {"text_price_three_decimals", Value("0.995"), "0.995", 0, 0.995, "0.99"},
    {"text_price_past_double_precision", Value("12345678901234567.89"), "12345678901234567.89",
     12345678901234567, 12345678901234567.89, "12345678901234568.00"},
    {"text_decimal_then_letter", Value("2.5x"), "2.5x", 2, 2.5, "2.50"},
    {"text_leading_point", Value(".5"), ".5", 0, 0.5, "0.50"},
    {"text_exponent", Value("1e3"), "1e3", 1, 1000.0, "1000.00"},
    {"text_bare_exponent", Value("7e"), "7e", 7, 7.0, "7.00"},
    {"text_sign_then_space", Value("- 3"), "- 3", 0, 0.0, "0.00"},
    {"text_word", Value("ok"), "ok", 0, 0.0, "0.00"},
    {"empty_text", Value(""), "", 0, 0.0, "0.00"},
    {"text_past_qint64", Value("99999999999999999999"), "99999999999999999999",
     std::numeric_limits<qint64>::max(), 1e20, "100000000000000000000.00"},
    {"text_below_qint64", Value("-99999999999999999999"), "-99999999999999999999",
     std::numeric_limits<qint64>::min(), -1e20, "-100000000000000000000.00"},
    {"text_past_double", Value("1e400"), "1e400", 1, std::numeric_limits<double>::infinity(), "inf"},
    {"text_chinese_then_digits", Value("中文12"), "中文12", 0, 0.0, "0.00"},
    {"missing", Value(), "(null)", 0, 0.0, "0.00"},
    {"null", Value::null(), "<null>", 0, 0.0, "0.00"},
    {"array", Value(Value::Array{1, "a"}), "[1,\"a\"]", 0, 0.0, "0.00"},
};

class ValueText : public ::testing::TestWithParam<TextCase> {};

TEST_P(ValueText, TextIntDoubleAndPriceAgree)
{
    const TextCase &c = GetParam();
    // text() gives a number in its shortest form (100.0 as "100", 1e20 as "1e+20"). It returns
    // strings unchanged, true and false as 1 and 0, Missing as "(null)", null as "<null>", and an
    // array as compact JSON.
    EXPECT_EQ(c.value.text(), QString::fromUtf8(c.text));
    // intValue reads only a leading integer, so "1e3" gives 1 and "3.9" gives 3, while values
    // beyond range clamp to the qint64 limits, as 1e20 and "-99999999999999999999" show.
    EXPECT_EQ(c.value.intValue(), c.intValue);
    // doubleValue reads the whole number text, so "1e3" gives 1000, "1e400" gives infinity, and
    // the integer 9007199254740993 gives the double 9007199254740992.
    EXPECT_DOUBLE_EQ(c.value.doubleValue(), c.doubleValue);
    // priceText follows the double reading rather than the text: "059.90" gives 59.90, and the
    // too-precise "12345678901234567.89" prints from its rounded double.
    EXPECT_EQ(c.value.priceText(), QString::fromUtf8(c.priceText));
}

INSTANTIATE_TEST_SUITE_P(Cases, ValueText, ::testing::ValuesIn(textCases), NameFromField());

TEST(Value, TextReadsBackToTheSameDouble)
{
    for (const double d : {0.1 + 0.2, 1.0 / 3.0, 123456.789, 5e-324, 1.7976931348623157e308, -0.000123}) {
        EXPECT_EQ(Value(d).text().toDouble(), d) << d;
    }
}

TEST(Value, BoolValueFollowsThePhoneTextRule)
{
    // Text counts as true when it starts with Y, y, T or t, or when its leading integer, after
    // spaces, a sign and zeros, is not zero. So "  -0009" is true, while "0.9" and "-" are false.
    for (const char *yes : {"YES", "y", "true", "T", "1", "7", "  -0009", "+2"})
        EXPECT_TRUE(Value(yes).boolValue()) << yes;
    for (const char *no : {"NO", "false", "0", "", "ok", "-", "0.9"})
        EXPECT_FALSE(Value(no).boolValue()) << no;
    EXPECT_TRUE(Value(2).boolValue());
    EXPECT_TRUE(Value(0.5).boolValue());
    EXPECT_FALSE(Value().boolValue());
    EXPECT_FALSE(Value::null().boolValue());
}

TEST(Value, ReadingAbsentKeysAndIndexesGivesMissing)
{
    // n holds JSON null, which is present, unlike b, which is absent; indexing something absent, a
    // number or a string gives Missing rather than failing.
    const Value object(Value::Object{{"a", 1}, {"n", nullptr}});
    EXPECT_TRUE(object["b"].isMissing());
    EXPECT_TRUE(object["n"].isNull());
    EXPECT_TRUE(object["a"]["deeper"].isMissing());
    EXPECT_TRUE(Value("text")["a"].isMissing());
    const Value array(Value::Array{1, 2});
    // at() outside 0 to size()-1, including -1, gives Missing; size() counts elements or members
    // and is 0 for a string.
    EXPECT_TRUE(array.at(2).isMissing());
    EXPECT_TRUE(array.at(-1).isMissing());
    EXPECT_EQ(array.size(), 2);
    EXPECT_EQ(object.size(), 2);
    EXPECT_EQ(Value("abc").size(), 0);
}

// Keys written in the code, as QStrings and views, in ASCII and in Chinese, all find the same members.
TEST(Value, EveryFormOfAKeyFindsTheMember)
{
    const Value object(Value::Object{{"marketPrice", 1}, {"名称", 2}, {"zz", 3}});
    EXPECT_EQ(object["marketPrice"].intValue(), 1);
    EXPECT_EQ(object[QLatin1StringView("marketPrice")].intValue(), 1);
    EXPECT_EQ(object[QStringLiteral("marketPrice")].intValue(), 1);
    EXPECT_EQ(object["名称"].intValue(), 2);
    EXPECT_EQ(object[QStringLiteral("名称")].intValue(), 2);
    EXPECT_EQ(object["zz"].intValue(), 3);
    EXPECT_TRUE(object["market"].isMissing());
    EXPECT_TRUE(object[QLatin1StringView("marketPriceX")].isMissing());

    // Small and large objects are searched differently; both find every member and nothing else.
    for (const int size : {3, 16, 17, 40}) {
        Value::Object members;
        for (int i = 0; i < size; ++i) members.emplace(QStringLiteral("key%1").arg(i), i);
        const Value sized(members);
        for (int i = 0; i < size; ++i) {
            EXPECT_EQ(sized[QStringLiteral("key%1").arg(i)].intValue(), i) << size;
            // Each key is looked up again through a Latin-1 view of the same text, so both key
            // forms are tried at every size.
            EXPECT_EQ(sized[QLatin1StringView(QStringLiteral("key%1").arg(i).toLatin1())].intValue(), i)
                << size;
        }
        // "key" is a prefix of every member, and key<size> is one past the last, so neither may be
        // found.
        EXPECT_TRUE(sized["key"].isMissing()) << size;
        EXPECT_TRUE(sized[QStringLiteral("key%1").arg(size)].isMissing()) << size;
    }
}

TEST(Value, MutatingACopyLeavesTheOriginalAlone)
{
    Value original(Value::Object{{"list", Value::Array{1, 2}}, {"name", "手机"}});
    // The copy and the nested array are changed after being taken, and the original must keep its
    // name and its two-element list.
    Value copy = original;
    copy.insert("name", "平板");
    copy.remove("list");
    Value nested = original["list"];
    nested.append(3);

    EXPECT_EQ(original["name"].text(), "手机");
    EXPECT_EQ(original["list"].size(), 2);
    EXPECT_EQ(copy["name"].text(), "平板");
    EXPECT_FALSE(copy.contains("list"));
    EXPECT_EQ(nested.size(), 3);
}

TEST(Value, InsertAndAppendShapeTheValue)
{
    Value built;
    built.insert("a", 1);
    EXPECT_TRUE(built.isObject());
    built.insert("a", Value());  // a missing value never sits in an object
    EXPECT_FALSE(built.contains("a"));

    Value list;
    list.append("x");
    EXPECT_TRUE(list.isArray());

    Value text("abc");
    // On a string, insert() and append() leave the value unchanged, while on a Missing value they
    // make an object or an array.
    text.insert("a", 1);
    text.append(1);
    EXPECT_EQ(text, Value("abc"));
}

TEST(Value, ReplacingNullsIsDeepAndLeavesTheSourceUnchanged)
{
    const Value source(Value::Object{
        {"a", nullptr}, {"list", Value::Array{nullptr, 1, Value::Object{{"b", nullptr}}}}, {"c", "x"}});
    // Every null at any depth, in arrays and nested objects alike, becomes the given text; other
    // members stay, and source keeps its nulls. With no argument the replacement is an empty
    // string.
    const Value replaced = source.replacingNulls("返回是NULL");

    EXPECT_EQ(replaced["a"].text(), "返回是NULL");
    EXPECT_EQ(replaced["list"].at(0).text(), "返回是NULL");
    EXPECT_EQ(replaced["list"].at(1), Value(1));
    EXPECT_EQ(replaced["list"].at(2)["b"].text(), "返回是NULL");
    EXPECT_EQ(replaced["c"].text(), "x");
    EXPECT_TRUE(source["a"].isNull());
    EXPECT_TRUE(source["list"].at(2)["b"].isNull());
    EXPECT_EQ(Value::null().replacingNulls().text(), "");
}

TEST(Value, EqualityIsDeepAndNumeric)
{
    // Numbers compare by value across kinds, and true equals 1. 9007199254740993 differs from
    // 9007199254740992.0, so the integer is not rounded to a double before comparing. A number
    // never equals its text, and Missing, null and "" are all distinct.
    EXPECT_EQ(Value(1), Value(1.0));
    EXPECT_EQ(Value(1), Value(true));
    EXPECT_NE(Value(qint64(9007199254740993)), Value(9007199254740992.0));
    EXPECT_NE(Value(1), Value("1"));
    EXPECT_NE(Value(), Value::null());
    EXPECT_NE(Value::null(), Value(""));
    // Comparison goes into nested arrays, where 1 matches 1.0, and a shorter array makes the
    // objects unequal.
    EXPECT_EQ(Value(Value::Object{{"a", Value::Array{1, "b"}}}),
              Value(Value::Object{{"a", Value::Array{1.0, "b"}}}));
    EXPECT_NE(Value(Value::Object{{"a", Value::Array{1, "b"}}}),
              Value(Value::Object{{"a", Value::Array{1}}}));
}

TEST(Value, OtherIntegerTypesAreIntegers)
{
    // long, qsizetype and unsigned all make an Integer, while bool keeps its own Bool kind.
    EXPECT_EQ(Value(long(7)).type(), Value::Type::Integer);
    EXPECT_EQ(Value(qsizetype(7)).type(), Value::Type::Integer);
    EXPECT_EQ(Value(7u).type(), Value::Type::Integer);
    EXPECT_EQ(Value(true).type(), Value::Type::Bool);
}

}  // namespace
