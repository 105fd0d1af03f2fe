/*
 * Tests for the personal centre, RPMyInfoViewController, shown as the only screen of a navigation
 * against the test store. openCentre builds a new centre. appearAgain pushes and pops a blank
 * screen to make the centre appear again, which re-requests /listProfile/v3 and restarts its
 * /isNewInfo poll. SetUp registers every scene the centre can open and routes empty answers for
 * what those scenes ask, so a tap can be checked by the type of the new top screen. The tests
 * cover the logged-out state, how profile counters reach defaults and the badges, the 45-second
 * poll, the navigation targets, and how the stretchy header follows the table offset.
 */
#include "account/RPMyInfoViewController.h"

#include <gtest/gtest.h>

#include "platform/foundation/Timer.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/StretchyHeader.h"
#include "platform/ui/TableView.h"

#include "ui/shared/CartBadge.h"
#include "ui/shared/Session.h"

#include "account/AccountFixture.h"
#include "account/RPMyFavourViewController.h"
#include "account/RPMyInfoHeaderView.h"
#include "account/RPMyInfoTableView.h"
#include "account/RPMyInfoTableViewButtonCell.h"
#include "account/RPMyInfoTableViewCell.h"
#include "account/RPMyInformationTableViewController.h"
#include "account/RPMyMessageTableViewController.h"
#include "aftersale/RPShopAfterServiceViewController.h"
#include "cart/RPNetworkShopCarViewController.h"
#include "orders/RPWaitConsigneeViewController.h"
#include "orders/RPWaitJudgeViewController.h"
#include "orders/RPWaitPayViewController.h"

#include "support/AnalyticsLog.h"

using platform::IndexPath;
using platform::Value;

namespace {

// Compares pixels with the named image. A null image never matches, even against a name with no
// image.
bool shows(const platform::Image &image, const char *name)
{
    return !image.isNull() && image.pixels() == platform::Image::named(QString::fromUtf8(name)).pixels();
}

// Counters are merged at the top level, beside result. The logged-in test shows the centre stores
// those and ignores copies inside result.
Value profileReply(const Value &result, const Value &counters = Value::Object{})
{
    Value reply = Value::Object{{QStringLiteral("status"), 0}, {QStringLiteral("result"), result}};
    for (const auto &[key, value] : counters.object()) reply.insert(key, value);
    return reply;
}

// The personal centre as the root of its tab's navigation, against the test store.
class RPMyInfoViewControllerTest : public AccountFixture {
protected:
    void SetUp() override
    {
        AccountFixture::SetUp();
        CartBadge::followSession();  // as the app does at launch
        RPMyInfoViewController::registerScene();
        RPMyInformationTableViewController::registerScene();
        RPMyMessageTableViewController::registerScene();
        RPMyFavourViewController::registerScene();
        RPWaitPayViewController::registerScene();
        RPWaitConsigneeViewController::registerScene();
        RPWaitJudgeViewController::registerScene();
        RPShopAfterServiceViewController::registerScene();
        RPNetworkShopCarViewController::registerScene();
        store.route(QStringLiteral("/listProfile/v3"),
                    profileReply(Value::Object{{QStringLiteral("screenName"), QStringLiteral("小梵")}}));
        store.route(QStringLiteral("/isNewInfo"),
                    Value::Object{{QStringLiteral("status"), 0}, {QStringLiteral("result"), 0}});
        // What the screens the centre opens ask for.
        const Value emptyList =
            Value::Object{{QStringLiteral("status"), 0}, {QStringLiteral("result"), Value::Array{}}};
        // The plain /listProfile path is what the opened information screen asks for, separate
        // from the centre's v3 path.
        store.route(QStringLiteral("/listProfile"), profileReply(Value::Object{}));
        for (const char *path :
             {"/listNotice", "/praiseProducts/v3", "/praiseNews", "/cart/order/list", "/payback/list",
              "/order/list/wpay", "/order/list/wait", "/order/list/wcom/ios"})
            store.route(QString::fromLatin1(path), emptyList);
    }

    void TearDown() override
    {
        // The test's own reference is dropped before the fixture's teardown runs.
        centre.reset();
        AccountFixture::TearDown();
    }

    void openCentre()
    {
        centre = std::make_shared<RPMyInfoViewController>();
        // The stack is replaced by the centre alone, and layout is forced so frames and cells
        // exist before the assertions.
        navigation->setViewControllers({centre}, false);
        window().layoutIfNeeded();
    }

    // Shows the centre again, as a return from a pushed screen does, and waits for its answers.
    void appearAgain()
    {
        navigation->pushViewController(std::make_shared<RPBaseViewController>(), false);
        navigation->popViewController(false);
        window().layoutIfNeeded();
    }

    // Waits for the centre's replies (its profile answer and its poll ticks).
    void settleReplies()
    {
        ASSERT_TRUE(waitForReplies());
        window().layoutIfNeeded();
    }

    // Section 0 holds the shortcut button cell. In section 1, row 0 is the cart, row 1 the
    // favourites and row 2 customer service.
    platform::TableView &list() const { return *centre->infotableView->myInfoTableView; }
    RPMyInfoHeaderView &header() const { return *centre->infotableView->infoHeaderView; }
    std::shared_ptr<RPMyInfoTableViewButtonCell> shortcuts() const
    {
        return std::dynamic_pointer_cast<RPMyInfoTableViewButtonCell>(list().cellForRow(IndexPath{0, 0}));
    }
    std::shared_ptr<RPMyInfoTableViewCell> row(int index) const
    {
        return std::dynamic_pointer_cast<RPMyInfoTableViewCell>(list().cellForRow(IndexPath{1, index}));
    }

    std::shared_ptr<RPMyInfoViewController> centre;
};

TEST_F(RPMyInfoViewControllerTest, LoggedOutItShowsThePlaceholderAsksNothingAndSendsToTheLogin)
{
    // A missing token and an empty one must both count as logged out.
    for (const Value &token : {Value(), Value(QString())}) {
        SCOPED_TRACE(token.isMissing() ? "no token" : "empty token");
        defaults().set(QStringLiteral("token"), token);
        openCentre();
        EXPECT_EQ(requestCount(QStringLiteral("/listProfile/v3")), 0);
        EXPECT_TRUE(shows(header().nameImage->image(), "未登录-头像"));
        EXPECT_EQ(header().nameLabel->text(), "童鞋你还未登录！请先登录");
        EXPECT_TRUE(centre->addressBtn->isHidden());
        EXPECT_TRUE(centre->promptImageView->isHidden());
        // No poll timer is made while logged out.
        EXPECT_FALSE(centre->timer());
        EXPECT_TRUE(shortcuts()->waitPayLabel->isHidden());
    }
    EXPECT_EQ(centre->navView->frame(), QRectF(0, 0, 375, 64));
    EXPECT_EQ(centre->infotableView->frame(), QRectF(0, 0, 375, 667 - 64));
    EXPECT_EQ(header().frame().height(), 667 / 2.46);

    // The helper reports whether the action put the login screen on top, then pops back to the
    // centre for the next check.
    const auto opensLogin = [&](const std::function<void()> &action) {
        action();
        settle();
        const bool login = std::dynamic_pointer_cast<RPLoginViewController>(top()) != nullptr;
        navigation->popToRootViewController(false);
        return login;
    };
    EXPECT_TRUE(opensLogin([&] { tap(centre->messageBtn.get()); }));
    EXPECT_TRUE(opensLogin([&] { centre->pushAddressVC(); }));
    EXPECT_TRUE(opensLogin([&] { tap(header().baseImageView.get()); }));
    // All four shortcut buttons require a login.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(opensLogin([&] { tap(shortcuts()->buttons[size_t(i)].get()); }));
    }
    // The rows ask for no login.
    ASSERT_TRUE(tap(row(1).get()));
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<RPMyFavourViewController>(top()));
}

TEST_F(RPMyInfoViewControllerTest, LoggedInItShowsTheProfileAndStoresTheTopLevelCounters)
{
    logIn();
    defaults().set(QStringLiteral("waitJudge"), QStringLiteral("4"));
    // Worked example: wpayOrderCounts 77 inside result is ignored, and the top-level 3 is stored
    // as waitPay with the number type kept. waitOrderCounts "5" becomes waitConsignee. A null
    // screenName and a null image show fixed placeholders.
    store.route(QStringLiteral("/listProfile/v3"),
                profileReply(Value::Object{{QStringLiteral("screenName"), Value::null()},
                                           {QStringLiteral("profileImageUrl"), Value::null()},
                                           {QStringLiteral("wpayOrderCounts"), 77}},
                             Value::Object{{QStringLiteral("wpayOrderCounts"), 3},
                                           {QStringLiteral("waitOrderCounts"), QStringLiteral("5")}}));
    openCentre();
    settleReplies();
    const RecordedRequest request = store.lastRequest(QStringLiteral("/listProfile/v3"));
    // The profile request carries only token and userId, which are the values logIn() stored.
    EXPECT_EQ(*request.json, Value(Value::Object{{QStringLiteral("token"), QStringLiteral("tk")},
                                                 {QStringLiteral("userId"), QStringLiteral("9")}}));
    EXPECT_EQ(header().nameLabel->text(), "返回是NULL");
    EXPECT_TRUE(shows(header().nameImage->image(), "loginImage"));
    EXPECT_FALSE(centre->addressBtn->isHidden());
    EXPECT_EQ(defaults().value(QStringLiteral("waitPay")), Value(3)) << "the top-level counter, as sent";
    EXPECT_EQ(defaults().value(QStringLiteral("waitConsignee")), Value("5"));
    EXPECT_FALSE(defaults().contains(QStringLiteral("waitJudge"))) << "a counter the reply lacks is removed";
    EXPECT_EQ(shortcuts()->waitPayLabel->text(), "3");
    EXPECT_TRUE(shortcuts()->waitJudgeLabel->isHidden());
}

TEST_F(RPMyInfoViewControllerTest, TheHintShowsUntilThereIsAnAddress)
{
    logIn();
    // Only a positive addressId hides the hint. Missing, null, "0" and "-3" all leave it shown.
    const std::pair<Value, bool> cases[] = {{Value(), true},
                                            {Value::null(), true},
                                            {Value("0"), true},
                                            {Value("-3"), true},
                                            {Value("12"), false}};
    openCentre();
    for (const auto &[addressId, hinted] : cases) {
        SCOPED_TRACE(addressId.toJson().toStdString());
        Value result = Value::Object{{QStringLiteral("screenName"), QStringLiteral("小梵")}};
        result.insert(QStringLiteral("addressId"), addressId);
        store.route(QStringLiteral("/listProfile/v3"), profileReply(result));
        appearAgain();
        settleReplies();
        EXPECT_EQ(centre->promptImageView->isHidden(), !hinted);
    }
}

TEST_F(RPMyInfoViewControllerTest, BadgesHideAtZeroOrBelowOneAndOverflowFromAHundred)
{
    struct Case {
        const char *waitPay;
        const char *waitConsignee;
        const char *waitJudge;
        qint64 cart;
        const char *shown;  // the badges shown: pay, consignee, judge and cart, "-" when hidden
    };
    // The per-badge rules follow from the cases. Pay hides at "0", "-2" and "ok". Consignee hides
    // only at "0" and shows "-2". Judge hides at "0". The cart hides at 0. Any badge at 100 or
    // above shows "...", while 99 shows as is.
    const Case cases[] = {
        {"0", "0", "0", 0, "- - - -"},
        {"-2", "-2", "1", 1, "- -2 1 1"},
        {"99", "100", "250", 99, "99 ... ... 99"},
        {"ok", "5", "0", 100, "- 5 - ..."},
    };
    openCentre();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.shown);
        defaults().set(QStringLiteral("waitPay"), QString::fromLatin1(c.waitPay));
        defaults().set(QStringLiteral("waitConsignee"), QString::fromLatin1(c.waitConsignee));
        defaults().set(QStringLiteral("waitJudge"), QString::fromLatin1(c.waitJudge));
        defaults().set(QStringLiteral("productCounts"), QString::number(c.cart));
        appearAgain();
        const auto cell = shortcuts();
        QStringList shown;
        for (const auto &[dot, label] : {std::pair{cell->waitPayImageView, cell->waitPayLabel},
                                         {cell->waitConsigneeImageView, cell->waitConsigneeLabel},
                                         {cell->waitJudgeImageView, cell->waitJudgeLabel}}) {
            // Each badge's dot and label are hidden together.
            EXPECT_EQ(dot->isHidden(), label->isHidden());
            shown << (label->isHidden() ? QStringLiteral("-") : label->text());
        }
        shown << (row(0)->shopCarCountLabel->isHidden() ? QStringLiteral("-")
                                                        : row(0)->shopCarCountLabel->text());
        EXPECT_EQ(shown.join(QLatin1Char(' ')), QString::fromLatin1(c.shown));
    }
}

TEST_F(RPMyInfoViewControllerTest, WhileShownTheCartRowFollowsALogOutToTheDevicesCart)
{
    logIn();
    defaults().set(QStringLiteral("productCounts"), QStringLiteral("5"));
    openCentre();
    settleReplies();
    ASSERT_EQ(row(0)->shopCarCountLabel->text(), "5");
    store.route(
        QStringLiteral("/cart/order/list"),
        Value::Object{
            {"status", 0}, {"productCounts", 3}, {"result", Value::Array{Value::Object{{"status", 0}}}}});

    // The log-out hides the cart count at once. The device cart's reply then shows its
    // productCounts of 3.
    Session::logOut();
    EXPECT_TRUE(row(0)->shopCarCountLabel->isHidden()) << "the log-out's count";
    settleReplies();
    EXPECT_FALSE(row(0)->shopCarCountLabel->isHidden());
    EXPECT_EQ(row(0)->shopCarCountLabel->text(), "3") << "the device's cart";
}

TEST_F(RPMyInfoViewControllerTest, ARefusalKeepsWhatWasShownAndAnExpiredSessionLogsOut)
{
    Session::endOnExpiredReplies();  // as the app does at launch
    logIn();
    openCentre();
    settleReplies();
    // Status 2 shows its text and keeps the header name. Status -6, once endOnExpiredReplies has
    // been called, clears the token after the alert is confirmed.
    store.route(QStringLiteral("/listProfile/v3"),
                Value::Object{{QStringLiteral("status"), 2},
                              {QStringLiteral("errorInfo"), QStringLiteral("稍后再试")}});
    appearAgain();
    settleReplies();
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("稍后再试")});
    EXPECT_EQ(header().nameLabel->text(), "小梵");
    ASSERT_TRUE(tapAlertButton(QStringLiteral("确认")));

    store.route(QStringLiteral("/listProfile/v3"),
                Value::Object{{QStringLiteral("status"), -6},
                              {QStringLiteral("errorInfo"), QStringLiteral("登录已失效")}});
    appearAgain();
    settleReplies();
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("登录已失效")});
    ASSERT_TRUE(tapAlertButton(QStringLiteral("确认")));
    EXPECT_EQ(defaults().string(QStringLiteral("token")), "");
    appearAgain();
    EXPECT_EQ(header().nameLabel->text(), "童鞋你还未登录！请先登录");
}

TEST_F(RPMyInfoViewControllerTest, OnePollEveryFortyFiveSecondsUntilALoggedOutAppearance)
{
    logIn();
    openCentre();
    settleReplies();
    // Opening the centre starts the timer without an immediate check. Each later appearance checks
    // at once, giving 2 polls for 3 profile requests.
    EXPECT_EQ(requestCount(QStringLiteral("/isNewInfo")), 0) << "the first tick is 45 s away";
    appearAgain();
    appearAgain();
    settleReplies();
    EXPECT_EQ(requestCount(QStringLiteral("/listProfile/v3")), 3);
    EXPECT_EQ(requestCount(QStringLiteral("/isNewInfo")), 2) << "a restart checks at once";

    // 44.9 s sends nothing, and the next 0.1 s reaches the 45 s tick.
    advance(44.9);
    EXPECT_EQ(requestCount(QStringLiteral("/isNewInfo")), 2);
    advance(0.1);
    ASSERT_TRUE(waitForRequests(QStringLiteral("/isNewInfo"), 3));
    settleReplies();
    EXPECT_TRUE(shows(centre->messageBtn->currentImage(), "info消息"));

    // A new message shows, also while another screen is in front.
    store.route(QStringLiteral("/isNewInfo"),
                Value::Object{{QStringLiteral("status"), 0}, {QStringLiteral("result"), 1}});
    // The timer keeps running while another screen is in front. A result of 1 stores newNoti 1 and
    // switches the icon.
    navigation->pushViewController(std::make_shared<RPBaseViewController>(), false);
    advance(45);
    ASSERT_TRUE(waitForRequests(QStringLiteral("/isNewInfo"), 4));
    ASSERT_TRUE(pumpUntil([] { return defaults().value(QStringLiteral("newNoti")) == Value(1); }));
    EXPECT_TRUE(shows(centre->messageBtn->currentImage(), "有消息"));
    EXPECT_EQ(*store.lastRequest(QStringLiteral("/isNewInfo")).json,
              Value(Value::Object{{QStringLiteral("token"), QStringLiteral("tk")},
                                  {QStringLiteral("userId"), QStringLiteral("9")}}));
    navigation->popViewController(false);
    settleReplies();

    // A failed tick changes nothing.
    store.route(QStringLiteral("/isNewInfo"), TestReply::raw(500, "text/plain", "x"));
    advance(45);
    ASSERT_TRUE(waitForRequests(QStringLiteral("/isNewInfo"), 5));
    settleReplies();
    EXPECT_TRUE(shows(centre->messageBtn->currentImage(), "有消息"));

    // Opening the messages clears the flag first.
    ASSERT_TRUE(tap(centre->messageBtn.get()));
    // Tapping stores newNoti as the string "0" and resets the icon before the messages screen is
    // pushed.
    EXPECT_EQ(defaults().value(QStringLiteral("newNoti")), Value("0"));
    EXPECT_TRUE(shows(centre->messageBtn->currentImage(), "info消息"));
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<RPMyMessageTableViewController>(top()));
    navigation->popViewController(false);
    settleReplies();

    // A logged-out appearance stops the polling, so 100 s later no tick has been sent.
    defaults().set(QStringLiteral("token"), QString());
    const int before = requestCount(QStringLiteral("/isNewInfo"));
    appearAgain();
    advance(100);
    pumpUntil([] { return false; }, 200);
    EXPECT_EQ(requestCount(QStringLiteral("/isNewInfo")), before);
}

TEST_F(RPMyInfoViewControllerTest, LoggedInTheShortcutsHeaderAndRowsOpenTheirScreens)
{
    logIn();
    openCentre();
    settleReplies();
    const auto opened = [&](const std::function<void()> &action) {
        action();
        settle();
        const auto screen = top();
        navigation->popToRootViewController(false);
        settleReplies();
        return screen;
    };
    EXPECT_TRUE(std::dynamic_pointer_cast<RPWaitPayViewController>(
        opened([&] { tap(shortcuts()->buttons[0].get()); })));
    EXPECT_TRUE(std::dynamic_pointer_cast<RPWaitConsigneeViewController>(
        opened([&] { tap(shortcuts()->buttons[1].get()); })));
    EXPECT_TRUE(std::dynamic_pointer_cast<RPWaitJudgeViewController>(
        opened([&] { tap(shortcuts()->buttons[2].get()); })));
    EXPECT_TRUE(std::dynamic_pointer_cast<RPShopAfterServiceViewController>(
        opened([&] { tap(shortcuts()->buttons[3].get()); })));
    EXPECT_TRUE(std::dynamic_pointer_cast<RPMyInformationTableViewController>(
        opened([&] { tap(header().baseImageView.get()); })));
    EXPECT_TRUE(std::dynamic_pointer_cast<RPMyInformationTableViewController>(
        opened([&] { tap(centre->addressBtn.get()); })));
    const auto cart =
        std::dynamic_pointer_cast<RPNetworkShopCarViewController>(opened([&] { tap(row(0).get()); }));
    ASSERT_TRUE(cart);
    // The cart row opens the cart screen with shopTabar 2.
    EXPECT_EQ(cart->shopTabar(), 2);

    platform::UrlOpener::shared().clearOpenedUrls();
    // Row 2 shows the service-hours alert each time. Cancel opens nothing, and the other button
    // opens the phone URL once.
    for (const auto &[button, calls] : {std::pair{"取消", 0}, std::pair{"拨打", 1}}) {
        ASSERT_TRUE(tap(row(2).get()));
        ASSERT_EQ(platform::AlertView::visibleAlerts().size(), 1u);
        EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("服务时间为:周一至周五 10:00-19:00")});
        ASSERT_TRUE(tapAlertButton(QString::fromUtf8(button)));
        settle();
        EXPECT_EQ(platform::UrlOpener::shared().openedUrls().size(), calls);
    }
    EXPECT_EQ(platform::UrlOpener::shared().openedUrls().value(0), QUrl(QStringLiteral("tel://4008208820")));
    // Only names starting with a capital are compared. The header and address button each log
    // Personal_Information, and each of the two row-2 taps logs Customer Service.
    EXPECT_EQ(recordedAnalytics().filter(QRegularExpression(QStringLiteral("^[A-Z]"))),
              (QStringList{QStringLiteral("Personal_Information"), QStringLiteral("Personal_Information"),
                           QStringLiteral("My_Shopping_Cart"), QStringLiteral("Customer Service"),
                           QStringLiteral("Customer Service")}));
}

TEST_F(RPMyInfoViewControllerTest, TheBarFadesInAndTheHeaderStretchesAndSticks)
{
    openCentre();
    platform::TableView &table = list();
    // The header's resting height is 667 / 2.46 ≈ 271.1, and the table starts scrolled up by that
    // amount.
    const double rest = 667 / 2.46;
    EXPECT_EQ(table.contentOffset().y(), -rest);
    // At rest the bar is at alpha 0.5. By half the header height it is fully opaque, and it stays
    // at 1 past 0.
    EXPECT_DOUBLE_EQ(centre->navView->alpha(), 0.5);
    EXPECT_EQ(header().frame(), QRectF(0, -rest, 375, rest));
    EXPECT_EQ(header().nameImage->frame(), QRectF(375 / 2.0 - 37.5, rest / 2 - 37.5, 75, 75));

    table.setContentOffset(QPointF(0, -rest / 2));
    EXPECT_DOUBLE_EQ(centre->navView->alpha(), 1);
    table.setContentOffset(QPointF(0, 10));
    EXPECT_DOUBLE_EQ(centre->navView->alpha(), 1);
    // At offset 10 the header's bottom is at 80, so its lowest 70 points stay in view below the
    // top of the table.
    EXPECT_EQ(header().frame(), QRectF(0, 10 + 70 - rest, 375, rest)) << "its lowest 70 points stay in view";

    table.setContentOffset(QPointF(0, -300));
    // Pulling down to -300 stretches the header to 300 points with the avatar centred at 150. At
    // -400 it stops at 375 - 50 = 325.
    EXPECT_EQ(header().frame(), QRectF(0, -300, 375, 300)) << "stretched";
    EXPECT_EQ(header().nameImage->frame().center(), QPointF(375 / 2.0, 150));
    table.setContentOffset(QPointF(0, -400));
    EXPECT_EQ(header().frame().height(), 375 - 50) << "never taller";
}

}  // namespace
