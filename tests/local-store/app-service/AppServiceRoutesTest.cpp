/*
 * Drives the local store's app-service routes through the LocalStoreTest fixture: the version
 * check, the app lookup, the promotion call and the staff route that sets the published version
 * and the verdict. Each test reads the client-facing answers, changes the setting through
 * /_store/version, and reads again. This shows that the setting reaches both /ios/version, as its
 * result, and /lookup, as the version of its first result. Refused settings must answer status 1
 * with an error text and leave both values as they were.
 */
#include "app-service/AppServiceRoutes.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QUrlQuery>

#include "local-store/LocalStoreFixture.h"
#include "support/Printers.h"

namespace {

// A fresh store answers verdict 0 and the default published version. After one accepted setting,
// both routes report the new values. A bad version or an out-of-range verdict is then answered
// with status 1.
TEST_F(LocalStoreTest, VersionLookupAndVerdictFollowTheStoreOnlySetting)
{
    EXPECT_EQ(call("GET", QStringLiteral("/ios/version")).json().value("result").toInt(), 0);
    const HttpAnswer lookup = call("POST", QStringLiteral("/lookup?id=1000000001"));
    // The lookup is sent as text/javascript, yet its body still parses as JSON through json().
    EXPECT_TRUE(lookup.contentType.startsWith("text/javascript"));
    EXPECT_EQ(lookup.json().value("results").toArray().at(0).toObject().value("version").toString(),
              QLatin1String(AppServiceRoutes::defaultPublishedVersion));

    EXPECT_EQ(post(QStringLiteral("/_store/version"), {{"version", "2.10.0"}, {"verdict", 1}})
                  .value("status")
                  .toInt(),
              0);
    EXPECT_EQ(call("GET", QStringLiteral("/ios/version")).json().value("result").toInt(), 1);
    EXPECT_EQ(call("POST", QStringLiteral("/lookup?id=1000000001"))
                  .json()
                  .value("results")
                  .toArray()
                  .at(0)
                  .toObject()
                  .value("version")
                  .toString(),
              QStringLiteral("2.10.0"));
    // Each bad setting carries one field only, so the refusal comes from that field alone.
    for (const QJsonObject &bad : {QJsonObject{{"version", "latest"}}, QJsonObject{{"verdict", 3}}}) {
        EXPECT_EQ(post(QStringLiteral("/_store/version"), bad).value("status").toInt(), 1);
    }
}

// The promotion call carries the device's two identifiers; a call short of one is refused, as a shopper's
// refusal is, and never ends a session.
TEST_F(LocalStoreTest, ThePromotionCallTakesOnlyACallThatNamesTheDevice)
{
    // Each case pairs the query sent to /ad2 with the status expected; SCOPED_TRACE tags any
    // failure with the case name.
    const struct {
        const char *name;
        QUrlQuery query;
        int status;
    } cases[] = {
        {"both identifiers",
         {{"idfa", "6D92078A-8246-4BA4-AE5B-76104861E7DC"}, {"tokenContent", "device-1"}},
         0},
        {"no advertising identifier", {{"tokenContent", "device-1"}}, 1},
        {"no device identifier", {{"idfa", "6D92078A-8246-4BA4-AE5B-76104861E7DC"}}, 1},
        {"an empty advertising identifier", {{"idfa", ""}, {"tokenContent", "device-1"}}, 1},
        {"an empty device identifier",
         {{"idfa", "6D92078A-8246-4BA4-AE5B-76104861E7DC"}, {"tokenContent", ""}},
         1},
        {"nothing", {}, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QJsonObject answer = client->get("/ad2", c.query);
        EXPECT_EQ(answer["status"].toInt(), c.status);
        // Only refusals are checked for the fixed error text; a status 0 answer is not checked for
        // one.
        if (c.status != 0) {
            EXPECT_EQ(answer["errorInfo"].toString(), "缺少设备标识");
        }
    }
}

// The staff set the published version and the verdict, each on its own; a setting the client could not
// read is refused whole and leaves both as they were.
TEST_F(LocalStoreTest, TheVersionSettingTakesDottedNumbersAndAKnownVerdictOnly)
{
    // Both lambdas read the values back through the client routes, so the checks see what the
    // client would see.
    const auto published = [this] {
        return call("POST", QStringLiteral("/lookup?id=1000000001"))
            .json()["results"]
            .toArray()
            .at(0)
            .toObject()["version"]
            .toString();
    };
    const auto verdict = [this] { return call("GET", QStringLiteral("/ios/version")).json()["result"]; };

    const QJsonObject set = post("/_store/version", {{"version", "2.4.1"}, {"verdict", 2}});
    EXPECT_EQ(set["status"].toInt(), 0);
    EXPECT_EQ(set["version"].toString(), "2.4.1");
    EXPECT_EQ(set["verdict"].toInt(), 2);
    EXPECT_EQ(post("/_store/version", {{"verdict", "1"}})["status"].toInt(), 0) << "the verdict alone";
    EXPECT_EQ(published(), "2.4.1");
    // Two dotted parts are enough for a version: "3.0" is accepted.
    EXPECT_EQ(post("/_store/version", {{"version", "3.0"}})["status"].toInt(), 0) << "the version alone";
    EXPECT_EQ(verdict(), QJsonValue(1)) << "a number, as the client reads it";

    // Every refused case is sent after the state 3.0 with verdict 1 is set, so each loop turn
    // checks that nothing moved. The last case shows that a good version is dropped when the
    // verdict beside it is bad.
    const struct {
        const char *name;
        QJsonObject setting;
    } refused[] = {
        {"a word", {{"version", "latest"}}},
        {"numbers and a word", {{"version", "2.5.0 beta"}}},
        {"numbers and a dash", {{"version", "2.5.0-rc1"}}},
        {"an empty place between dots", {{"version", "2..5"}}},
        {"a dot at the end", {{"version", "2.5."}}},
        {"no version", {{"version", ""}}},
        {"a version that is no text", {{"version", 25}}},
        {"an unknown verdict", {{"verdict", 3}}},
        {"a verdict below any", {{"verdict", -1}}},
        {"a verdict that is no number", {{"verdict", "soon"}}},
        {"a good version with an unknown verdict", {{"version", "2.6.0"}, {"verdict", 7}}},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.name);
        const QJsonObject answer = post("/_store/version", c.setting);
        EXPECT_EQ(answer["status"].toInt(), 1);
        EXPECT_FALSE(answer["errorInfo"].toString().isEmpty());
        EXPECT_EQ(published(), "3.0");
        EXPECT_EQ(verdict(), QJsonValue(1));
    }
}

}  // namespace
