/*
 * Tests ResponseEnvelope::fromResult directly on HttpResult values built in memory, with no
 * network. A table of reply bodies is run under a given SessionCheck. Each case compares the
 * resulting dictionary as JSON text and checks whether the session is reported expired. Further
 * tests show that transport errors always give -2000 with the offline or unwell text and never
 * expire the session. They also check that the envelope's accessors read status, result and other
 * keys.
 */
#include "net/ResponseEnvelope.h"

#include <gtest/gtest.h>

#include "support/Printers.h"

using platform::HttpResult;
using platform::Value;
using Check = ResponseEnvelope::SessionCheck;

namespace {

const char *const kServerError = "服务器异常";
const char *const kOffline = "请检查网络哦亲";
const char *const kUnwell = "如梵菌身体有点不适，需要休息一会儿~";

// A bad literal fails the test with its text and yields an empty Value instead of crashing.
Value json(const QByteArray &text)
{
    const std::optional<Value> value = Value::fromJson(text);
    EXPECT_TRUE(value.has_value()) << text.constData();
    return value.value_or(Value());
}

HttpResult reply(const QByteArray &body)
{
    HttpResult result;
    // Status 200 with no error set, so only the body decides the outcome.
    result.httpStatus = 200;
    result.json = json(body);
    return result;
}

// Builds the status-and-result dictionary that a refused reply becomes.
Value refusal(const QString &status, const Value &result)
{
    Value dictionary;
    dictionary.insert("status", status);
    dictionary.insert("result", result);
    return dictionary;
}

struct ReplyCase {
    const char *name;
    QByteArray reply;
    Check check;
    Value envelope;
    bool sessionExpired;
};

TEST(ResponseEnvelope, ReadsEveryShapeOfReply)
{
    // Under IntegerValue any whole number equal to -6 expires the session, even "-06" or -6e0.
    // Under ExactText only a status that reads as "-6" does, and under None nothing does. A
    // refusal keeps only status and result: errorInfo becomes the result, or the server-error text
    // when errorInfo is absent or null. A missing status or a non-object top level shows "(null)",
    // while a null status shows "<null>".
    const std::vector<ReplyCase> cases{
        {"numeric success", R"({"status":0,"result":[{"id":1}],"currentTime":1700000000000})",
         Check::IntegerValue, json(R"({"status":"0","result":[{"id":1}],"currentTime":1700000000000})"),
         false},
        {"text success", R"({"status":"0","result":"好"})", Check::ExactText,
         json(R"({"status":"0","result":"好"})"), false},
        {"expired on post", R"({"status":-6,"errorInfo":"x"})", Check::IntegerValue, refusal("-6", "x"),
         true},
        {"expired on get", R"({"status":-6,"errorInfo":"x"})", Check::ExactText, refusal("-6", "x"), true},
        {"-6 on upload", R"({"status":-6,"errorInfo":"x"})", Check::None, refusal("-6", "x"), false},
        {"-06 on post", R"({"status":"-06","errorInfo":"x"})", Check::IntegerValue, refusal("-06", "x"),
         true},
        {"-06 on get", R"({"status":"-06","errorInfo":"x"})", Check::ExactText, refusal("-06", "x"), false},
        {"refusal without errorInfo", R"({"status":5})", Check::IntegerValue, refusal("5", kServerError),
         false},
        {"null errorInfo", R"({"status":5,"errorInfo":null})", Check::IntegerValue,
         refusal("5", kServerError), false},
        {"numeric errorInfo", R"({"status":"3","errorInfo":12})", Check::IntegerValue, refusal("3", 12),
         false},
        {"refusal drops other keys", R"({"status":1,"errorInfo":"满了","result":[1]})", Check::IntegerValue,
         refusal("1", "满了"), false},
        {"no status", R"({"result":[1,2]})", Check::IntegerValue, refusal("(null)", kServerError), false},
        {"text status", R"({"status":"ok","errorInfo":"x"})", Check::IntegerValue,
         refusal("ok", kServerError), false},
        {"null status", R"({"status":null})", Check::IntegerValue, refusal("<null>", kServerError), false},
        {"list status", R"({"status":[0]})", Check::IntegerValue, refusal("[0]", kServerError), false},
        {"not a number after -6", R"({"status":"-6abc"})", Check::IntegerValue,
         refusal("-6abc", kServerError), false},
        {"fraction", R"({"status":-6.5,"errorInfo":"x"})", Check::IntegerValue, refusal("-6.5", kServerError),
         false},
        {"beyond range", R"({"status":1e999})", Check::IntegerValue, refusal("inf", kServerError), false},
        {"whole in exponent form", R"({"status":-6e0,"errorInfo":"x"})", Check::IntegerValue,
         refusal("-6", "x"), true},
        {"top-level array", R"([{"status":0}])", Check::IntegerValue, refusal("(null)", kServerError), false},
        {"top-level text", R"("0")", Check::IntegerValue, refusal("(null)", kServerError), false},
        {"top-level null", "null", Check::IntegerValue, refusal("(null)", kServerError), false},
    };
    for (const ReplyCase &c : cases) {
        SCOPED_TRACE(c.name);
        const ResponseEnvelope::Outcome outcome = ResponseEnvelope::fromResult(reply(c.reply), c.check);
        // Comparing JSON text means a number and its text spelling do not count as equal.
        EXPECT_EQ(outcome.envelope.dictionary().toJson(), c.envelope.toJson());
        EXPECT_EQ(outcome.sessionExpired, c.sessionExpired);
    }
}

TEST(ResponseEnvelope, TransportFailuresNeverExpireTheSession)
{
    using Error = HttpResult::Error;
    // Every listed error gives -2000, even with a -6 body present; only Offline gets the offline
    // text.
    for (Error error : {Error::Offline, Error::TimedOut, Error::HttpStatus, Error::UnacceptableContentType,
                        Error::NotJson, Error::TooLarge, Error::Network}) {
        SCOPED_TRACE(static_cast<int>(error));
        HttpResult result;
        result.error = error;
        result.json = json(R"({"status":-6})");
        const ResponseEnvelope::Outcome outcome = ResponseEnvelope::fromResult(result, Check::IntegerValue);
        EXPECT_EQ(outcome.envelope.dictionary(),
                  refusal("-2000", error == Error::Offline ? kOffline : kUnwell));
        EXPECT_FALSE(outcome.sessionExpired);
    }
}

TEST(ResponseEnvelope, OffersStatusResultAndKeys)
{
    const ResponseEnvelope success =
        ResponseEnvelope::fromResult(reply(R"({"status":0,"result":[7],"charge":{"id":"ch_1"}})"),
                                     Check::None)
            .envelope;
    EXPECT_TRUE(success.isSuccess());
    EXPECT_EQ(success.status(), "0");
    EXPECT_EQ(success.result(), json("[7]"));
    EXPECT_EQ(success["charge"]["id"].text(), "ch_1");
    // An absent key reads as missing rather than failing.
    EXPECT_TRUE(success["absent"].isMissing());

    // A zero spelled otherwise passes whole as "0", so that callers comparing the text and callers
    // comparing the integer value agree: none of them shows a success as a failure with no message.
    for (const char *zero : {R"(" 0")", R"("00")", R"("-0")", "0.0", "false"}) {
        SCOPED_TRACE(zero);
        // A leading space, leading zeros, minus zero, 0.0 and false all count as zero, while other
        // keys stay readable.
        const QByteArray body = R"({"status":)" + QByteArray(zero) + R"(,"x":1})";
        const ResponseEnvelope spelled = ResponseEnvelope::fromResult(reply(body), Check::None).envelope;
        EXPECT_TRUE(spelled.isSuccess());
        EXPECT_EQ(spelled.status(), "0");
        EXPECT_EQ(spelled["x"].intValue(), 1);
    }
}

}  // namespace
