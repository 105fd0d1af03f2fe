/*
 * Checks the recordfields helpers that turn loosely typed reply values into what the screens use:
 * a text as sent, one text per list item, seconds from milliseconds, and an amount in fen. Each
 * test runs a table of inputs through one helper and compares the result, naming the failing input
 * by its JSON or a case name.
 */
#include "ui/shared/records/RecordFields.h"

#include <gtest/gtest.h>

#include "support/Printers.h"

using platform::Value;

namespace {

// One input value and the UTF-8 text that asSent must give for it.
struct AsSentCase {
    Value value;
    const char *text;
};

TEST(RecordFields, AsSentKeepsTextsAndNumbersAndEmptiesTheRest)
{
    // Only texts and numbers keep a text (42 gives "42", 12.5 gives "12.5"); a missing value, a
    // null, an array and an object all give an empty text.
    const AsSentCase cases[] = {
        {Value("http://x/1.jpg"), "http://x/1.jpg"},
        {Value(""), ""},
        {Value(42), "42"},
        {Value(12.5), "12.5"},
        {Value(), ""},
        {Value::null(), ""},
        {Value(Value::Array{1}), ""},
        {Value(Value::Object{{"a", 1}}), ""},
    };
    for (const AsSentCase &c : cases)
        EXPECT_EQ(recordfields::asSent(c.value), QString::fromUtf8(c.text)) << c.value.toJson().constData();
}

// A list keeps one text per item, in place, so that pictures stay aligned with what they belong to.
TEST(RecordFields, FieldsAndListsAreReadAsSent)
{
    // The record mixes a present number, an explicit null and a list whose items are a text, a
    // number, a null and an object.
    const Value record = Value::Object{
        {"id", 7},
        {"gone", Value::null()},
        {"pictures", Value::Array{"http://x/1.jpg", 3, Value::null(), Value::Object{}}},
    };
    EXPECT_EQ(recordfields::asSent(record, "id"), QStringLiteral("7"));
    // An explicit null and a field that is not there both give the same empty QString.
    EXPECT_EQ(recordfields::asSent(record, "gone"), QString());
    EXPECT_EQ(recordfields::asSent(record, "absent"), QString());
    EXPECT_EQ(recordfields::listAsSent(record[QStringLiteral("pictures")]),
              (QStringList{QStringLiteral("http://x/1.jpg"), QStringLiteral("3"), QString(), QString()}));
    // A value that is not a list gives an empty list, not a list of one text.
    EXPECT_TRUE(recordfields::listAsSent(record[QStringLiteral("id")]).isEmpty());
}

TEST(RecordFields, MillisecondsBecomeSecondsWithoutTheirFraction)
{
    // 1500000010123 ms divided by 1000 is 1500000010.123 s.
    EXPECT_DOUBLE_EQ(recordfields::secondsFromMilliseconds(Value(qint64(1500000010123))), 1500000010.123);
    // The fraction of the milliseconds is dropped first: 10123.9 becomes 10123 and then 10.123,
    // not 10.1239.
    EXPECT_DOUBLE_EQ(recordfields::secondsFromMilliseconds(Value(10123.9)), 10.123);
    EXPECT_DOUBLE_EQ(recordfields::secondsFromMilliseconds(Value("10123")), 10.123);
    EXPECT_DOUBLE_EQ(recordfields::secondsFromMilliseconds(Value(-2000)), -2.0);
    // A missing value and a null both read as zero seconds.
    EXPECT_DOUBLE_EQ(recordfields::secondsFromMilliseconds(Value()), 0.0);
    EXPECT_DOUBLE_EQ(recordfields::secondsFromMilliseconds(Value::null()), 0.0);
}

// Amounts in replies come as texts or numbers, sometimes with a unit or none at all; what is paid or
// sent back must be the amount the shopper saw, to the fen.
TEST(RecordFields, AReplyAmountIsReadToTheNearestFen)
{
    // Each case carries a name for the trace, the value as sent, and the amount expected in fen
    // (hundredths).
    const struct {
        const char *name;
        Value sent;
        qint64 fen;
    } cases[] = {
        {"two decimals", Value("19.99"), 1999},     {"a float that is not exact", Value(19.99), 1999},
        {"a sum with noise", Value(0.1 + 0.2), 30}, {"one decimal", Value("88.5"), 8850},
        {"negative", Value("-3.5"), -350},          {"with a unit", Value("12.5元"), 1250},
        {"no number", Value("免运费"), 0},          {"null", Value::null(), 0},
        {"beyond any price", Value(1e13), 0},
    };
    // 0.1 + 0.2 is a little above 0.3 as a double and still gives 30 fen; a trailing unit is
    // skipped; a text with no number, a null and 1e13 all give 0.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(recordfields::amount(c.sent).fen(), c.fen);
    }
}

}  // namespace
