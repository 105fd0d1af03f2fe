/*
 * Tests Session, which keeps the login in UserDefaults::standard(): logging out, telling a login
 * from a guest, the parameters for requests, seeding missing keys, and ending the login when a
 * reply says the session expired. logOut resets the session keys, removes userDic, leaves the
 * other keys alone, announces kLoggedOut after the keys are cleared and writes to disk after the
 * announcement. Tests read the file at path() into a fresh UserDefaults to see what reached disk.
 * TearDown clears RPRequest's expired-session handler, which endOnExpiredReplies sets, so it does
 * not outlive the test.
 */
#include "ui/shared/Session.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"

#include "net/RPRequest.h"
#include "net/ResponseEnvelope.h"

#include "ui/shared/CartBadge.h"

#include "support/Printers.h"
#include "support/ScreenTestBase.h"

using platform::UserDefaults;
using platform::Value;

namespace {

class SessionTest : public ScreenTestBase {
protected:
    void SetUp() override
    {
        ScreenTestBase::SetUp();
        CartBadge::followSession();  // as the app does at launch
    }
    void TearDown() override
    {
        RPRequest::setSessionExpiredHandler({});
        ScreenTestBase::TearDown();
    }
    // Where the user defaults are kept.
    QString path() const { return dataFolder() + QStringLiteral("/UserDefaults.json"); }
};

TEST_F(SessionTest, LogOutClearsTheSessionKeysOnlyAndWritesThemToDisk)
{
    UserDefaults &defaults = UserDefaults::standard();
    // Keys outside the login, which must come back unchanged from disk.
    const std::pair<const char *, Value> kept[] = {
        {"mobilephone", "13812345678"}, {"SELECTE_TAGS", Value::Array{"3", "9"}},
        {"shopCarTotal", "7"},          {"dbIndex", "9"},
        {"Version", "2.3.0"},           {"newNoti", "1"},
    };
    for (const auto &[key, value] : kept) {
        defaults.set(QLatin1String(key), value);
    }
    const std::pair<const char *, Value> session[] = {
        {"token", "t0k3n"},
        {"userId", 42},
        {"imageUrl", "http://a/b.png"},
        {"screenName", "小梵"},
        {"location", "上海"},
        {"productCounts", "5"},
        {"CarLevel", "2"},
        {"waitPay", "3"},
        {"waitConsignee", 1},
        {"waitJudge", "2"},
        {"userDic", Value::Object{{"token", "t0k3n"}, {"userId", "42"}}},
    };
    for (const auto &[key, value] : session) {
        defaults.set(QLatin1String(key), value);
    }

    Session::logOut();

    // Counters go back to set texts (productCounts "0", CarLevel "1", the waits "0") and the rest
    // to an empty text, even where a number was stored.
    const std::pair<const char *, const char *> cleared[] = {
        {"token", ""},          {"userId", ""},         {"imageUrl", ""},  {"screenName", ""},
        {"location", ""},       {"productCounts", "0"}, {"CarLevel", "1"}, {"waitPay", "0"},
        {"waitConsignee", "0"}, {"waitJudge", "0"},
    };
    UserDefaults reread(path());  // what reached the disk
    for (const auto &[key, text] : cleared) {
        EXPECT_EQ(reread.value(QLatin1String(key)), Value(QString::fromUtf8(text))) << key;
    }
    // userDic is removed, not emptied.
    EXPECT_FALSE(reread.contains(QStringLiteral("userDic")));
    for (const auto &[key, value] : kept) {
        EXPECT_EQ(reread.value(QLatin1String(key)), value) << key;
    }
}

// What follows a log-out (the cart badge) finds the login cleared, and what it writes reaches the disk
// with the log-out.
TEST_F(SessionTest, ALogOutIsAnnouncedOnceTheLoginIsClearedAndBeforeTheDisk)
{
    UserDefaults::standard().set(QStringLiteral("token"), QStringLiteral("t0k3n"));
    int announced = 0;
    QString tokenAnnounced = QStringLiteral("not announced");
    const auto follower = std::make_shared<int>();
    platform::NotificationCenter::defaultCenter().addObserver(
        follower, Session::kLoggedOut, [&](const platform::Notification &) {
            ++announced;
            // Read while announcing: the token is already empty.
            tokenAnnounced = Session::token();
            UserDefaults::standard().set(QStringLiteral("followerWrote"), QStringLiteral("yes"));
        });

    Session::logOut();
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(tokenAnnounced, "");
    // A write made by a follower reaches the disk with the log-out.
    EXPECT_EQ(UserDefaults(path()).string(QStringLiteral("followerWrote")), "yes");
}

TEST_F(SessionTest, OnlyAStoredNonEmptyTokenIsALogin)
{
    struct Case {
        const char *name;
        Value token;
        Value userId;
        bool loggedIn;
        Value parametersOrGuest;
    };
    // A guest gets token "" and userId "0"; a login sends its userId as text, an empty text when
    // none is stored.
    const Case cases[] = {
        {"nothing stored", Value(), Value(), false, Value::Object{{"token", ""}, {"userId", "0"}}},
        {"empty token", "", "42", false, Value::Object{{"token", ""}, {"userId", "0"}}},
        {"token and number id", "t0k3n", 42, true, Value::Object{{"token", "t0k3n"}, {"userId", "42"}}},
        {"token without id", "t0k3n", Value(), true, Value::Object{{"token", "t0k3n"}, {"userId", ""}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        UserDefaults::standard().set(QStringLiteral("token"), c.token);  // a missing value removes the key
        UserDefaults::standard().set(QStringLiteral("userId"), c.userId);

        EXPECT_EQ(Session::isLoggedIn(), c.loggedIn);
        EXPECT_EQ(Session::parametersOrGuest(), c.parametersOrGuest);
        // storedUserId gives the value as stored, so 42 stays a number.
        EXPECT_EQ(Session::storedUserId(), c.userId) << "as stored: a number stays a number";
    }
}

TEST_F(SessionTest, SeedingKeepsAStoredLoginAndFillsOnlyWhatIsMissing)
{
    // On empty defaults seeding writes token "" and userId "0"; a stored login, number id
    // included, is kept.
    Session::seedKeys();
    EXPECT_EQ(UserDefaults::standard().value(QStringLiteral("token")), Value(""));
    EXPECT_EQ(UserDefaults::standard().value(QStringLiteral("userId")), Value("0"));

    UserDefaults::standard().set(QStringLiteral("token"), QStringLiteral("t0k3n"));
    UserDefaults::standard().set(QStringLiteral("userId"), 42);
    Session::seedKeys();
    EXPECT_EQ(UserDefaults::standard().value(QStringLiteral("token")), Value("t0k3n"));
    EXPECT_EQ(UserDefaults::standard().value(QStringLiteral("userId")), Value(42));
}

TEST_F(SessionTest, AnExpiredReplyEndsTheLoginItsRequestCarriedBeforeItsCallback)
{
    // status -6 marks an expired session; status 0 is a success.
    store.route(QStringLiteral("/expired"), Value::Object{{"status", -6}, {"errorInfo", "请重新登录"}});
    store.route(QStringLiteral("/fine"), Value::Object{{"status", 0}, {"result", "ok"}});
    Session::endOnExpiredReplies();
    struct Case {
        const char *name;
        const char *path;
        Value parameters;
        bool endsTheLogin;
    };
    // The login ends only when an expired reply's parameters carry the current token as a value,
    // under any key or inside a list; an empty token, no parameters or an older token leave it.
    const Case cases[] = {
        {"a success", "/fine", Value::Object{{"token", "t0k3n"}}, false},
        {"the login's token", "/expired", Value::Object{{"token", "t0k3n"}, {"userId", "42"}}, true},
        {"the login's token under another key", "/expired",
         Value::Object{{"token", "sms-77"}, {"sessionToken", "t0k3n"}}, true},
        {"lines that carry the login", "/expired", Value::Array{Value::Object{{"token", "t0k3n"}}}, true},
        {"a shopper not logged in", "/expired",
         Value::Object{{"token", ""}, {"userId", "0"}, {"tokenContent", "device-1"}}, false},
        {"no parameters", "/expired", Value(), false},
        {"a login since replaced", "/expired", Value::Object{{"token", "earlier"}, {"userId", "42"}}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Restored for each case, since the case before may have logged out; productCounts shows
        // whether the whole log-out ran.
        UserDefaults::standard().set(QStringLiteral("token"), QStringLiteral("t0k3n"));
        UserDefaults::standard().set(QStringLiteral("productCounts"), QStringLiteral("4"));
        std::optional<QString> tokenInCallback;
        RPRequest::requestPostWithPath(store.url(QLatin1String(c.path)), c.parameters,
                                       [&](const ResponseEnvelope &) { tokenInCallback = Session::token(); });
        ASSERT_TRUE(pumpUntil([&] { return tokenInCallback.has_value(); }));
        // The callback already sees an empty token: the log-out comes before it.
        EXPECT_EQ(*tokenInCallback, c.endsTheLogin ? "" : "t0k3n");
        EXPECT_EQ(UserDefaults::standard().string(QStringLiteral("productCounts")),
                  c.endsTheLogin ? "0" : "4");
        if (c.endsTheLogin) {
            EXPECT_EQ(UserDefaults(path()).string(QStringLiteral("token")), "")
                << "the whole log-out, on disk";
        }
        // Waits for outstanding replies so none spills into the next case.
        EXPECT_TRUE(waitForReplies());
    }
}

}  // namespace
