/*
 * Checks two recordfields helpers: asSent, which gives the text form of a value, and
 * secondsFromMilliseconds.
 */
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
    // Texts and numbers keep their printed form (12.5 gives "12.5"); missing, null, array and
    // object values all give an empty text.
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

TEST(RecordFields, MillisecondsBecomeSecondsWithoutTheirFraction)
{
    EXPECT_DOUBLE_EQ(recordfields::secondsFromMilliseconds(Value(qint64(1500000010123))), 1500000010.123);
    // The input's own fraction is dropped before dividing by 1000, so 10123.9 gives 10.123. A text
    // such as "10123" is read as a number, and a missing or null value gives 0.
    EXPECT_DOUBLE_EQ(recordfields::secondsFromMilliseconds(Value(10123.9)), 10.123);
    EXPECT_DOUBLE_EQ(recordfields::secondsFromMilliseconds(Value("10123")), 10.123);
    EXPECT_DOUBLE_EQ(recordfields::secondsFromMilliseconds(Value(-2000)), -2.0);
    EXPECT_DOUBLE_EQ(recordfields::secondsFromMilliseconds(Value()), 0.0);
    EXPECT_DOUBLE_EQ(recordfields::secondsFromMilliseconds(Value::null()), 0.0);
}

}  // namespace
