/*
 * Tests the cart badge's bookkeeping: three UserDefaults keys for the count, the buyable count and
 * the level, which each CartBadge event rewrites and announces with kChanged. SetUp has CartBadge
 * follow the session, so a log-out writes at once and then fetches the device's cart from
 * /cart/order/list; order events likewise fetch the shopper's cart. Tests route cart replies
 * through the test store, pump until requests and replies settle, and count announcements. In
 * these cases a cart answer or an addition sets the level to "2" for a guest and "1" for a
 * logged-in shopper.
 */
#include "ui/shared/CartBadge.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Label.h"

#include "net/ResponseEnvelope.h"

#include "ui/base/MyTool.h"

#include "ui/shared/Session.h"

#include "support/Printers.h"
#include "support/ScreenTestBase.h"

namespace {

using platform::UserDefaults;
using platform::Value;

UserDefaults &defaults() { return UserDefaults::standard(); }

// The three numbers the badge owns, as kept.
struct Kept {
    Value count;
    Value buyable;
    Value level;
};

class CartBadgeTest : public ScreenTestBase {
protected:
    void SetUp() override
    {
        ScreenTestBase::SetUp();
        CartBadge::followSession();  // as the app does at launch
        // Each kChanged post bumps announced; the cases reset it before their event.
        platform::NotificationCenter::defaultCenter().addObserver(
            m_listener, CartBadge::kChanged, [this](const platform::Notification &) { ++announced; });
    }

    static void keep(const Kept &kept)
    {
        defaults().set(QStringLiteral("productCounts"), kept.count);  // a missing value removes the key
        defaults().set(QStringLiteral("shopCarTotal"), kept.buyable);
        defaults().set(QStringLiteral("CarLevel"), kept.level);
    }
    static Kept kept()
    {
        return {defaults().value(QStringLiteral("productCounts")),
                defaults().value(QStringLiteral("shopCarTotal")),
                defaults().value(QStringLiteral("CarLevel"))};
    }
    static void logIn(bool loggedIn)
    {
        defaults().set(QStringLiteral("token"), loggedIn ? QStringLiteral("tk-9") : QString());
        defaults().set(QStringLiteral("userId"), loggedIn ? QStringLiteral("9") : QStringLiteral("0"));
    }
    // The device's cart as the cart service answers it: one line that can be bought (`goods` of it) and
    // one sold out.
    static Value deviceCart(qint64 goods)
    {
        // With one line of status 0, a reply from this cart sets buyable to "1" whatever `goods`
        // is.
        return Value::Object{{"status", 0},
                             {"productCounts", goods},
                             {"result", Value::Array{Value::Object{{"productId", 1}, {"status", 0}},
                                                     Value::Object{{"productId", 2}, {"status", 1}}}}};
    }

    int announced = 0;

private:
    // The token the kChanged observer is filed under.
    std::shared_ptr<int> m_listener = std::make_shared<int>();
};

TEST_F(CartBadgeTest, EachEventWritesWhatItsRuleSaysAndAnnouncesIt)
{
    struct Case {
        const char *name;
        bool loggedIn;
        Kept before;
        std::function<void()> event;
        Kept after;
        int announcements;
    };
    // Counts are kept as text, except the login's, which is kept as the number sent. The order
    // events only start a fetch, so they write and announce nothing at once. seedLevel writes "1"
    // for a missing or empty level, keeps any other, and announces nothing.
    const Case cases[] = {
        {"an empty cart zeroes both counts and keeps the level",
         false,
         {"7", "7", "2"},
         [] { CartBadge::cartEmptied(); },
         {"0", "0", "2"},
         1},
        {"a guest's cart with lines",
         false,
         {"7", "7", "1"},
         [] {
             CartBadge::cartAnswered({3, 2, 3});
         },
         {"3", "2", "2"},
         1},
        {"a guest's cart of invalid lines only",
         false,
         {"7", "7", "1"},
         [] {
             CartBadge::cartAnswered({0, 0, 2});
         },
         {"0", "0", "2"},
         1},
        {"a logged-in shopper's cart",
         true,
         {"7", "7", "2"},
         [] {
             CartBadge::cartAnswered({3, 2, 3});
         },
         {"3", "2", "1"},
         1},
        {"goods a guest put in",
         false,
         {"1", "5", "1"},
         [] { CartBadge::addedToCart(Value(4)); },
         {"4", "5", "2"},
         1},
        {"goods put in when logged in",
         true,
         {"1", "5", "2"},
         [] { CartBadge::addedToCart(Value("4")); },
         {"4", "5", "1"},
         1},
        {"the login's count, as sent",
         true,
         {"0", "5", "2"},
         [] { CartBadge::loggedIn(Value(3)); },
         {3, "5", "2"},
         1},
        {"a paid order counts nothing itself: the cart service tells what remains",
         true,
         {"4", "2", "1"},
         [] { CartBadge::orderPaid(); },
         {"4", "2", "1"},
         0},
        {"an order made of the cart's goods, likewise",
         true,
         {"4", "2", "1"},
         [] { CartBadge::orderMadeFromCart(); },
         {"4", "2", "1"},
         0},
        {"launch without a level",
         false,
         {"2", "5", Value()},
         [] { CartBadge::seedLevel(); },
         {"2", "5", "1"},
         0},
        {"launch with an empty level",
         false,
         {"2", "5", ""},
         [] { CartBadge::seedLevel(); },
         {"2", "5", "1"},
         0},
        {"launch keeps a level as kept",
         false,
         {"2", "5", 2},
         [] { CartBadge::seedLevel(); },
         {"2", "5", 2},
         0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        logIn(c.loggedIn);
        keep(c.before);
        // announced is zeroed after the set-up writes, so only the event's own announcements
        // count.
        announced = 0;
        c.event();
        EXPECT_EQ(kept().count, c.after.count);
        EXPECT_EQ(kept().buyable, c.after.buyable);
        EXPECT_EQ(kept().level, c.after.level);
        EXPECT_EQ(announced, c.announcements);
    }
}

TEST_F(CartBadgeTest, ACartAnswerCountsItsObjectLinesAndThoseOfStatusZero)
{
    struct Case {
        const char *name;
        Value result;
        Kept after;
    };
    // Every reply says productCounts "3", yet with no lines or no list both counts go to "0" and
    // the level stays "1". Otherwise the count is "3", buyable counts the object lines of status 0
    // (one in the mixed case, none when sold out), and the level becomes "2".
    const Case cases[] = {
        {"no lines", Value::Array{}, {"0", "0", "1"}},
        {"a result that is not a list", Value::Object{{"status", 0}}, {"0", "0", "1"}},
        {"a line that is not an object is no line",
         Value::Array{Value::Object{{"status", 0}}, Value::Object{{"status", 2}}, 5},
         {"3", "1", "2"}},
        {"sold-out lines only", Value::Array{Value::Object{{"status", 1}}}, {"3", "0", "2"}},
    };
    logIn(false);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        keep({"7", "7", "1"});
        CartBadge::cartAnswered(
            ResponseEnvelope(Value::Object{{"status", 0}, {"productCounts", "3"}, {"result", c.result}}));
        EXPECT_EQ(kept().count, c.after.count);
        EXPECT_EQ(kept().buyable, c.after.buyable);
        EXPECT_EQ(kept().level, c.after.level);
    }
}

TEST_F(CartBadgeTest, AfterALogOutTheBadgeCountsTheDevicesCart)
{
    store.route(QStringLiteral("/cart/order/list"), deviceCart(4));
    logIn(true);
    keep({"5", "5", "1"});

    // The log-out first writes count "0" and level "1" at once. The device-cart fetch then goes
    // out with an empty token and user id and the device UDID, and its reply rewrites all three:
    // two announcements in all.
    Session::logOut();
    EXPECT_EQ(kept().count, Value("0")) << "the log-out's own write first";
    EXPECT_EQ(kept().level, Value("1"));
    ASSERT_TRUE(waitForRequests(QStringLiteral("/cart/order/list")));
    EXPECT_EQ(lastBody(QStringLiteral("/cart/order/list")),
              (Value::Object{{"token", ""}, {"userId", ""}, {"tokenContent", MyTool::UDID()}}))
        << "the device's cart";
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(kept().count, Value("4"));
    EXPECT_EQ(kept().buyable, Value("1"));
    EXPECT_EQ(kept().level, Value("2")) << "a guest's cart with lines";
    EXPECT_EQ(announced, 2);
}

TEST_F(CartBadgeTest, FollowingTheSessionAgainStillAnswersALogOutOnce)
{
    store.route(QStringLiteral("/cart/order/list"), deviceCart(4));
    // Repeated followSession calls still yield one request and two announcements for a single
    // log-out.
    CartBadge::followSession();
    CartBadge::followSession();
    logIn(true);
    const int before = requestCount(QStringLiteral("/cart/order/list"));

    Session::logOut();
    // Counting from the number taken before the log-out means earlier requests in the fixture do
    // not affect the check.
    ASSERT_TRUE(waitForRequests(QStringLiteral("/cart/order/list"), before + 1));
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(requestCount(QStringLiteral("/cart/order/list")), before + 1);
    EXPECT_EQ(announced, 2) << "the log-out's count, then the device's cart";
}

TEST_F(CartBadgeTest, AfterAnOrderTheBadgeCountsTheCartThatRemains)
{
    // What is left: one line of one piece, which the shopper did not buy.
    store.route(QStringLiteral("/cart/order/list"),
                Value::Object{{"status", 0},
                              {"productCounts", 1},
                              {"result", Value::Array{Value::Object{{"productId", 1}, {"status", 0}}}}});
    logIn(true);
    // Both order events are plain function pointers, run in turn against the same routed cart.
    for (const auto &[name, event] :
         {std::pair{"made", &CartBadge::orderMadeFromCart}, std::pair{"paid", &CartBadge::orderPaid}}) {
        SCOPED_TRACE(name);
        keep({"4", "2", "1"});
        const int before = requestCount(QStringLiteral("/cart/order/list"));
        event();
        ASSERT_TRUE(waitForRequests(QStringLiteral("/cart/order/list"), before + 1));
        // Logged in, the fetch carries the shopper's token, and the reply of one buyable line sets
        // both counts to "1".
        EXPECT_EQ(lastBody(QStringLiteral("/cart/order/list"))["token"], Value("tk-9"))
            << "the shopper's cart";
        ASSERT_TRUE(waitForReplies());
        EXPECT_EQ(kept().count, Value("1"));
        EXPECT_EQ(kept().buyable, Value("1"));
    }
}

TEST_F(CartBadgeTest, ACartThatIsNoLongerTheShoppersChangesNothing)
{
    struct Case {
        const char *name;
        TestReply reply;
        bool logInMeanwhile;
    };
    // A late reply after a new login, a refusal with status 1 and a 502 page must all leave the
    // kept numbers untouched.
    const Case cases[] = {
        {"answered after a login", TestReply::json(deviceCart(4)).delayed(300), true},
        {"refused", TestReply::json(Value::Object{{"status", 1}, {"errorInfo", "稍后再试"}}), false},
        {"not answered", TestReply::raw(502, "text/html", "<html>bad gateway</html>"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        store.route(QStringLiteral("/cart/order/list"), c.reply);
        logIn(true);
        Session::logOut();
        if (c.logInMeanwhile) {
            logIn(true);
            CartBadge::loggedIn(Value("6"));
        }
        // The snapshot is taken after the log-out's and the login's own writes, so only the cart
        // reply is under test.
        const Kept before = kept();
        ASSERT_TRUE(waitForReplies());
        EXPECT_EQ(kept().count, before.count);
        EXPECT_EQ(kept().buyable, before.buyable);
        EXPECT_EQ(kept().level, before.level);
    }
}

TEST_F(CartBadgeTest, ABadgeKeptDrawnFollowsEveryChangeWhileItLives)
{
    logIn(false);
    keep({"3", "3", "1"});
    auto badge = platform::makeView<platform::Label>();
    // keepDrawn shows the count at once and redraws on each change: 120 reads "...", an emptied
    // cart hides the label, and "2" shows it again.
    CartBadge::keepDrawn(badge);
    EXPECT_FALSE(badge->isHidden());
    EXPECT_EQ(badge->text(), "3");

    CartBadge::addedToCart(Value(120));
    EXPECT_EQ(badge->text(), "...");
    CartBadge::cartEmptied();
    EXPECT_TRUE(badge->isHidden());
    CartBadge::addedToCart(Value("2"));
    EXPECT_FALSE(badge->isHidden());
    EXPECT_EQ(badge->text(), "2");

    const std::weak_ptr<platform::Label> gone = badge;
    // The badge is held weakly: releasing its last owner frees it, and later changes still run
    // without it.
    badge.reset();
    CartBadge::addedToCart(Value("5"));
    EXPECT_TRUE(gone.expired()) << "a badge drawn is not kept alive by its drawing";
}

}  // namespace
