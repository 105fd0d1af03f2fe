#include "app-service/AppServiceRoutes.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QUrlQuery>

#include "local-store/LocalStoreFixture.h"

namespace {

TEST_F(LocalStoreTest, VersionLookupAndVerdictFollowTheStoreOnlySetting)
{
    EXPECT_EQ(call("GET", QStringLiteral("/ios/version")).json().value("result").toInt(), 0);
    const HttpAnswer lookup = call("POST", QStringLiteral("/lookup?id=1000000001"));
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
    for (const QJsonObject &bad : {QJsonObject{{"version", "latest"}}, QJsonObject{{"verdict", 3}}}) {
        EXPECT_EQ(post(QStringLiteral("/_store/version"), bad).value("status").toInt(), 1);
    }
}

// The promotion call carries the device's two identifiers; a call short of one is refused, as a shopper's
// refusal is, and never ends a session.
TEST_F(LocalStoreTest, ThePromotionCallTakesOnlyACallThatNamesTheDevice)
{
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
        if (c.status != 0) {
            EXPECT_EQ(answer["errorInfo"].toString(), "缺少设备标识");
        }
    }
}

}  // namespace
