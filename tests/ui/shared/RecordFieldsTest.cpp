#include "ui/shared/RecordFields.h"

#include <gtest/gtest.h>

#include "support/Printers.h"

using platform::Value;

namespace {

struct AsSentCase {
    Value value;
    const char *text;
};

TEST(RecordFields, AsSentKeepsTextsAndNumbersAndEmptiesTheRest)
{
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
    const Value record = Value::Object{
        {"id", 7},
        {"gone", Value::null()},
        {"pictures", Value::Array{"http://x/1.jpg", 3, Value::null(), Value::Object{}}},
    };
    EXPECT_EQ(recordfields::asSent(record, "id"), QStringLiteral("7"));
    EXPECT_EQ(recordfields::asSent(record, "gone"), QString());
    EXPECT_EQ(recordfields::asSent(record, "absent"), QString());
    EXPECT_EQ(recordfields::listAsSent(record[QStringLiteral("pictures")]),
              (QStringList{QStringLiteral("http://x/1.jpg"), QStringLiteral("3"), QString(), QString()}));
    EXPECT_TRUE(recordfields::listAsSent(record[QStringLiteral("id")]).isEmpty());
}

TEST(RecordFields, MillisecondsBecomeSecondsWithoutTheirFraction)
{
    EXPECT_DOUBLE_EQ(recordfields::secondsFromMilliseconds(Value(qint64(1500000010123))), 1500000010.123);
    EXPECT_DOUBLE_EQ(recordfields::secondsFromMilliseconds(Value(10123.9)), 10.123);
    EXPECT_DOUBLE_EQ(recordfields::secondsFromMilliseconds(Value("10123")), 10.123);
    EXPECT_DOUBLE_EQ(recordfields::secondsFromMilliseconds(Value(-2000)), -2.0);
    EXPECT_DOUBLE_EQ(recordfields::secondsFromMilliseconds(Value()), 0.0);
    EXPECT_DOUBLE_EQ(recordfields::secondsFromMilliseconds(Value::null()), 0.0);
}

}  // namespace
