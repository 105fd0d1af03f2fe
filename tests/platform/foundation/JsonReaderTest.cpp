/*
 * Tests the JSON reader and writer of Value: fromJson returns an empty optional and fills the
 * error text when it refuses input, and toJson writes compact or pretty text. The tests check that
 * round trips keep types and text, that integers and doubles stay apart, how byte-order marks and
 * escapes are handled, how the total count of values is capped, that texts decode as
 * QStringDecoder does, how malformed and deeply nested input is refused, and how non-finite
 * numbers are written.
 */
#include <gtest/gtest.h>

#include <QByteArrayList>
#include <QStringDecoder>

#include <functional>

#include "platform/foundation/Value.h"

using platform::Value;

namespace {

// EXPECT rather than ASSERT: a refused text fails the test but returns a default Value, so the
// checks that follow still run.
Value parse(const char *json)
{
    QString error;
    const auto value = Value::fromJson(QByteArray(json), &error);
    EXPECT_TRUE(value.has_value()) << json << ": " << error.toStdString();
    return value.value_or(Value());
}

TEST(Json, RoundTripKeepsChineseTextNestingAndTypes)
{
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it only reads back exactly if
    // integers stay integers.
    const Value original(Value::Object{
        {"productName", "华为 Mate 手机 \"限量\"\n第二行"},
        {"price", 99.99},
        {"count", 3},
        {"big", qint64(9007199254740993)},
        {"flag", true},
        {"none", nullptr},
        {"lines", Value::Array{Value::Array{1, 2}, Value::Object{{"skuProps", "12:3;13:0"}}, Value::Array{}}},
        {"empty", Value::Object{}},
    });
    // Both layouts must read back to the same value.
    for (const bool pretty : {false, true}) {
        const QByteArray json = original.toJson(pretty);
        EXPECT_TRUE(json.contains("华为")) << "non-ASCII text is written as UTF-8, not escaped";
        const Value back = parse(json.constData());
        EXPECT_EQ(back, original);
        EXPECT_EQ(back["count"].type(), Value::Type::Integer);
        EXPECT_EQ(back["big"].intValue(), 9007199254740993);
        EXPECT_EQ(back["price"].type(), Value::Type::Double);
        EXPECT_TRUE(back["none"].isNull());
    }
}

TEST(Json, CompactAndPrettyLayout)
{
    const Value value(Value::Object{{"a", Value::Array{1, "x"}}, {"b", Value::Object{}}, {"c", nullptr}});
    EXPECT_EQ(value.toJson(), R"({"a":[1,"x"],"b":{},"c":null})");
    // The pretty layout indents by two spaces, puts " : " between a key and its value, and writes
    // an empty object as {}.
    EXPECT_EQ(value.toJson(true),
              "{\n  \"a\" : [\n    1,\n    \"x\"\n  ],\n  \"b\" : {},\n  \"c\" : null\n}");
}

TEST(Json, NumbersKeepIntegerOrDouble)
{
    EXPECT_EQ(parse("5").type(), Value::Type::Integer);
    // "-0" stays an integer; only a fraction or an exponent makes a double.
    EXPECT_EQ(parse("-0").type(), Value::Type::Integer);
    EXPECT_EQ(parse("5.0").type(), Value::Type::Double);
    EXPECT_EQ(parse("5e2").type(), Value::Type::Double);
    EXPECT_EQ(parse("-9223372036854775808").intValue(), std::numeric_limits<qint64>::min());
    // One past the largest qint64 is read as a double instead of being refused.
    const Value tooBig = parse("9223372036854775808");
    EXPECT_EQ(tooBig.type(), Value::Type::Double);
    EXPECT_DOUBLE_EQ(tooBig.doubleValue(), 9223372036854775808.0);
    // An underflowing exponent reads as 0.0 and is not refused.
    EXPECT_EQ(parse("1e-400").doubleValue(), 0.0);
    EXPECT_EQ(parse("1.5E+2").text(), "150");
}

TEST(Json, AnyTopLevelValue)
{
    EXPECT_EQ(parse("\"text\"").text(), "text");
    EXPECT_TRUE(parse(" null ").isNull());
    EXPECT_EQ(parse("[1,[2,[3]]]").at(1).at(1).at(0), Value(3));
    // Only a mark ahead of the whole text is skipped; in a repeated key the last value wins.
    EXPECT_EQ(parse("\xEF\xBB\xBF{\"a\":1}")["a"], Value(1));
    EXPECT_EQ(parse(R"({"a":1,"a":2})")["a"], Value(2));
}

// A dropped mark would let "\ufeffstatus" pass for "status": only the one before the JSON text goes.
TEST(Json, TextsAndKeysKeepEveryCharacterByteOrderMarksIncluded)
{
    const QString bom(QChar(0xFEFF));
    const Value expected(Value::Object{{"status", "0"}, {bom + "status", bom + "-6"}});
    for (const char *json : {"{\"status\":\"0\",\"\xEF\xBB\xBFstatus\":\"\xEF\xBB\xBF-6\"}",
                             R"({"status":"0","\ufeffstatus":"\ufeff-6"})",
                             "\xEF\xBB\xBF{\"status\":\"0\",\"\xEF\xBB\xBFstatus\":\"\xEF\xBB\xBF-6\"}"}) {
        SCOPED_TRACE(json);
        const Value read = parse(json);
        EXPECT_EQ(read, expected);
        EXPECT_EQ(parse(read.toJson().constData()), expected);
    }
}

// The byte cap of a reply does not bound what it expands into; the number of values does, whatever
// they are and however they nest.
TEST(Json, MoreValuesThanTheLimitAreRefused)
{
    // Every value counts toward the cap, containers included, but keys do not.
    const qsizetype limit = Value::maxJsonValues;
    // `values` values in all: an array (one) holding `values - 1` items of one value each.
    const auto arrayOf = [](qsizetype values, const QByteArray &item) {
        // For example, values = 3 and item "0" give "[0,0]": one array plus two numbers.
        return '[' + QByteArrayList(values - 1, item).join(',') + ']';
    };
    const auto objectOf = [](qsizetype values) {
        QByteArrayList members;
        // Keys run from 1 to values - 1, so they are all distinct and none is lost to
        // duplicate-key handling.
        for (qsizetype i = 1; i < values; ++i) members.append('"' + QByteArray::number(i) + "\":0");
        return '{' + members.join(',') + '}';
    };
    // The nested shape is an outer array holding an array of n - 2 empty arrays: 1 + 1 + (n - 2) =
    // n values.
    const std::vector<std::pair<const char *, std::function<QByteArray(qsizetype)>>> shapes{
        {"objects", [&](qsizetype n) { return arrayOf(n, "{}"); }},
        {"numbers", [&](qsizetype n) { return arrayOf(n, "0"); }},
        {"texts", [&](qsizetype n) { return arrayOf(n, "\"\""); }},
        {"members", objectOf},
        {"nested", [&](qsizetype n) { return "[" + arrayOf(n - 1, "[]") + "]"; }},
    };
    for (const auto &[name, json] : shapes) {
        SCOPED_TRACE(name);
        // Exactly the cap is accepted; one more value is refused with a reason.
        EXPECT_TRUE(Value::fromJson(json(limit)).has_value());
        QString error;
        EXPECT_FALSE(Value::fromJson(json(limit + 1), &error).has_value());
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(Json, EscapesAndSurrogates)
{
    // An escaped surrogate pair joins into one character; a high surrogate without a low one
    // becomes U+FFFD, and whatever follows it is kept.
    EXPECT_EQ(parse(R"("\u4e2d\u6587 \ud83d\ude00 \/ \t")").text(), QString::fromUtf8("中文 😀 / \t"));
    EXPECT_EQ(parse(R"("\ud83d x")").text(), QString::fromUtf8("\uFFFD x"));
    EXPECT_EQ(parse(R"("\ud83d\u0041")").text(), QString::fromUtf8("\uFFFDA"));
    EXPECT_EQ(Value(QString::fromUtf8("a\x01\"\\")).toJson(), R"("a\u0001\"\\")");
}

// Texts and keys decode as the general UTF-8 decoder does, odd sequences included: a malformed one
// becomes U+FFFD, a noncharacter or a byte-order mark stays.
TEST(Json, TextsAndKeysDecodeAsTheGeneralDecoderDoes)
{
    const std::vector<std::pair<const char *, QByteArray>> cases{
        {"chinese after a long ascii run",
         "a long run of plain ASCII letters, then \xE4\xB8\xAD\xE6\x96\x87"},
        {"two and four byte forms", "\xC2\xA5 \xF0\x9F\x98\x80"},
        {"overlong",
         "a\xC0\xAF"
         "b\xE0\x80\xAF"
         "c"},
        {"lone continuation",
         "a\x80\xBF"
         "b"},
        {"cut short", "a\xE4\xB8"},
        {"encoded surrogate", "\xED\xA0\x80x"},
        {"noncharacters", "\xEF\xBF\xBE\xEF\xB7\x90\xF0\x9F\xBF\xBF"},
        {"beyond the last character", "\xF4\x90\x80\x80"},
        {"mark inside", "x\xEF\xBB\xBFy"},
    };
    // Stateless keeps the cases from affecting one another, and ConvertInitialBom keeps a leading
    // mark in the text instead of dropping it, as the reader does inside texts.
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    for (const auto &[name, bytes] : cases) {
        SCOPED_TRACE(name);
        const QString expected = decoder(bytes);
        // The same bytes serve as the key and as the value, so both decoding paths are compared
        // with the decoder.
        const Value read = parse(("{\"" + bytes + "\":\"" + bytes + "\"}").constData());
        // Exactly one member shows that odd bytes neither split the key nor drop it.
        ASSERT_EQ(read.size(), 1);
        EXPECT_EQ(read.object().begin()->first, expected);
        EXPECT_EQ(read.object().begin()->second.text(), expected);
    }
}

// Records of a list mostly repeat their keys in the same places; those that do not must still read.
TEST(Json, RecordsWithKeysInOtherPlacesReadRight)
{
    // Objects compare equal whatever order their keys had in the text, and the empty key is kept.
    const Value read = parse(R"([{"a":1,"b":2},{"b":3,"a":4},{"ab":5},{"a":6,"b":7,"c":8},{"":9}])");
    EXPECT_EQ(read, Value(Value::Array{Value::Object{{"a", 1}, {"b", 2}}, Value::Object{{"a", 4}, {"b", 3}},
                                       Value::Object{{"ab", 5}}, Value::Object{{"a", 6}, {"b", 7}, {"c", 8}},
                                       Value::Object{{"", 9}}}));
}

TEST(Json, MalformedInputIsRefusedWithAReason)
{
    // Each case covers one refusal: empty input, trailing commas, leading zeros, unquoted keys,
    // raw tabs in texts, bad escapes, trailing content, and NaN or Infinity.
    for (const char *bad :
         {"",        "   ",       "{",     "[1,]",   "{\"a\":}",   "{a:1}", "01",      "1.",
          ".5",      "-",         "1e",    "+1",     "tru",        "nul",   "\"open",  "\"tab\there\"",
          "\"\\x\"", "\"\\u12\"", "[1] 2", "<html>", "{\"a\":1,}", "NaN",   "Infinity"}) {
        QString error;
        EXPECT_FALSE(Value::fromJson(QByteArray(bad), &error).has_value()) << bad;
        EXPECT_FALSE(error.isEmpty()) << bad;
    }
}

TEST(Json, DeepNestingIsRefusedNotACrash)
{
    // 100000 levels are refused instead of exhausting the stack, while 200 are accepted.
    const QByteArray deep = QByteArray(100000, '[') + QByteArray(100000, ']');
    EXPECT_FALSE(Value::fromJson(deep).has_value());
    const QByteArray fine = QByteArray(200, '[') + QByteArray(200, ']');
    EXPECT_TRUE(Value::fromJson(fine).has_value());
}

TEST(Json, NonFiniteAndMissingAreWrittenAsNull)
{
    // Appending to a default Value makes it an array; an infinite double and a default Value are
    // both written as null.
    Value list;
    list.append(std::numeric_limits<double>::infinity());
    list.append(Value());
    EXPECT_EQ(list.toJson(), "[null,null]");
    EXPECT_EQ(Value().toJson(), "null");
}

}  // namespace
