/*
 * Tests how the delegate turns remote-notification payloads and opened addresses into screens,
 * using ClientTestBase's routed request store, scripted alerts and controllable clock. A payload
 * opens one scene, picked by a fixed priority among its routing keys. It opens directly when
 * tapped from outside, and only after an accepted alert while the client is in the foreground. A
 * launch payload waits half a second and lands on whichever screen is then current and in a
 * navigation stack. The payment tests drive PaymentAggregator against a routed endpoint and check
 * which alert or screen follows each result, and that other addresses go to ShareService.
 */
#include <gtest/gtest.h>

#include <QUrlQuery>

#include "platform/services/PaymentAggregator.h"
#include "platform/services/PushClient.h"
#include "platform/services/Settings.h"
#include "platform/services/ShareService.h"

#include "ui/shared/PaymentReturnSource.h"

#include "ClientTestBase.h"

namespace {

using platform::Value;

// Builds an object Value by inserting each pair in list order, so a test can write a payload, or a
// nested one such as "aps", inline.
Value payload(std::initializer_list<std::pair<const char *, Value>> keys)
{
    Value object = Value::Object{};
    for (const auto &[key, value] : keys) object.insert(QLatin1String(key), value);
    return object;
}

class AppDelegateRoutingTest : public ClientTestBase {};

// The text a stand-in of `Scene` was given in `field`, or "(not opened)".
template <class Scene>
QString inputOf(const std::shared_ptr<platform::ViewController> &screen, QString Scene::*field)
{
    // dynamic_pointer_cast gives null when the top screen is not a SceneStub of that scene type,
    // and that case reads the same as a stub whose inputs were never set.
    const auto stub = std::dynamic_pointer_cast<SceneStub<Scene>>(screen);
    return stub && stub->inputs ? (*stub->inputs).*field : QStringLiteral("(not opened)");
}

TEST_F(AppDelegateRoutingTest, ThePayloadsFirstKeyInOrderOpensItsScreen)
{
    delegate->isFirstGround = false;  // tapped in the notification centre: no alert
    using Read = std::function<QString(const std::shared_ptr<platform::ViewController> &)>;
    // Each reader pulls the one input field that identifies its scene, so a row whose payload
    // opened a different scene fails with "(not opened)" instead of a wrong value.
    const Read product = [](const auto &s) { return inputOf(s, &ProductDetailScene::productId); };
    const Read reportProducts = [](const auto &s) { return inputOf(s, &ReportProductScene::dailyId); };
    const Read report = [](const auto &s) { return inputOf(s, &ReportDetailScene::dailyId); };
    const Read page = [](const auto &s) { return inputOf(s, &HtmlScene::bannerDesc); };
    // The rows give the priority whatever the key order in the payload: dailyIdtype1 beats
    // dailyIdtype2, which beats productId, which beats activity. Row three, for example, lists
    // dailyIdtype2 first yet opens the report for "501".
    const struct {
        const char *name;
        Value payload;
        Read read;
        QString value;
    } rows[] = {
        {"productId before activity", payload({{"activity", "http://x/a.html"}, {"productId", 1126}}),
         product, QStringLiteral("1126")},
        {"dailyIdtype2 before productId", payload({{"productId", "7"}, {"dailyIdtype2", "502"}}),
         reportProducts, QStringLiteral("502")},
        {"dailyIdtype1 first of all", payload({{"dailyIdtype2", "9"}, {"dailyIdtype1", "501"}}), report,
         QStringLiteral("501")},
        {"activity alone", payload({{"activity", "http://x/a.html"}}), page,
         QStringLiteral("http://x/a.html")},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        delegate->didReceiveRemoteNotification(row.payload);
        // Routing is deferred, so a second of clock time lets the push take place before the top
        // screen is read.
        advance(1);
        EXPECT_EQ(row.read(navigation->topViewController()), row.value);
        // Popping to root and letting it settle makes every row start from the same stack.
        navigation->popToRootViewController(false);
        advance(1);
    }
    // This payload has only "aps", so nothing opens. PushClient still records it, giving five
    // received notifications: the four rows plus this one.
    delegate->didReceiveRemoteNotification(payload({{"aps", payload({{"alert", "hello"}})}}));
    advance(1);
    EXPECT_TRUE(nothingOpened()) << "no routing key, nothing opens";
    EXPECT_EQ(platform::PushClient::shared().receivedNotifications().size(), 5u);
}

TEST_F(AppDelegateRoutingTest, APushWhileInUseIsOfferedAndOpensOnlyWhenAccepted)
{
    // The "aps" alert text becomes the alert's message under a fixed title; productId is only
    // routed once the alert is accepted.
    const Value push = payload({{"aps", payload({{"alert", "春季焕新季开始了"}})}, {"productId", "1126"}});
    ASSERT_TRUE(delegate->isFirstGround);
    delegate->didReceiveRemoteNotification(push);
    ASSERT_EQ(visibleAlerts().size(), 1u);
    EXPECT_EQ(visibleAlerts().front()->title(), QStringLiteral("如梵百货"));
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("春季焕新季开始了")});
    // The declining button closes the alert; the second of clock time after it shows that no
    // deferred opening is left behind.
    EXPECT_TRUE(tapAlertButton(QStringLiteral("残忍拒绝")));
    advance(1);
    EXPECT_TRUE(nothingOpened());

    delegate->didReceiveRemoteNotification(push);
    EXPECT_TRUE(tapAlertButton(QStringLiteral("欣然前往")));
    advance(1);
    ASSERT_NE(opened<ProductDetailScene>(), nullptr);
    EXPECT_FALSE(opened<ProductDetailScene>()->inputs->isFlash);
}

TEST_F(AppDelegateRoutingTest, TheLaunchPayloadOpensHalfASecondLaterOnTheScreenCurrentThen)
{
    platform::LaunchOptions options;
    options.remoteNotification = payload({{"dailyIdtype1", "501"}});
    // The payload comes due at 0.5 s; at 0.45 s nothing has opened yet.
    delegate->didFinishLaunchingWithOptions(options);
    advance(0.45);
    EXPECT_TRUE(nothingOpened());
    // Another screen became current meanwhile: the payload goes onto its stack.
    showCurrent(std::make_shared<RPBaseViewController>());
    // At 0.55 s the report is pushed onto the screen shown at 0.45 s, so the target is chosen when
    // the delay ends, not at launch.
    advance(0.1);
    ASSERT_NE(opened<ReportDetailScene>(), nullptr);
    EXPECT_EQ(opened<ReportDetailScene>()->inputs->dailyId, QStringLiteral("501"));
}

TEST_F(AppDelegateRoutingTest, ALaunchPayloadDueWhileNoScreenIsInAStackOpensOnTheFirstOneThatIs)
{
    // As at launch: the start screen, the window's root and in no navigation stack, is current.
    const auto startScreen = std::make_shared<RPBaseViewController>();
    // The start screen is the window's root and belongs to no stack, so when the payload comes due
    // it has nowhere to be pushed and is kept instead.
    show(startScreen);
    platform::LaunchOptions options;
    options.remoteNotification = payload({{"productId", "1126"}});
    delegate->didFinishLaunchingWithOptions(options);
    advance(1);
    EXPECT_EQ(window().rootViewController(), startScreen) << "nothing opened over the start screen";

    // The first screen shown as current inside a stack receives the kept payload right away, with
    // no further clock time.
    showCurrent(std::make_shared<RPBaseViewController>());
    ASSERT_NE(opened<ProductDetailScene>(), nullptr);
    EXPECT_EQ(opened<ProductDetailScene>()->inputs->productId, QStringLiteral("1126"));

    // A later screen gets nothing, because the first delivery consumed the kept payload.
    showCurrent(std::make_shared<RPBaseViewController>());
    EXPECT_TRUE(nothingOpened()) << "the payload opens once";
}

// A checkout screen as the payment routing reads it.
// An address that is no payment's return is handed to the sharing and outside-login service, which
// keeps it and, having opened no outside app, takes none back.
TEST_F(AppDelegateRoutingTest, AddressesThatAreNoPaymentsGoToTheSharingService)
{
    // ShareService is shared across tests, so only the addresses handed after this count are
    // compared.
    const qsizetype before = platform::ShareService::shared().handedUrls().size();
    const QUrl weibo(QStringLiteral("wb1234567://response?id=1"));
    const QUrl share(QStringLiteral("ruvaPort://share/?x=1"));
    EXPECT_FALSE(delegate->openURL(weibo));
    EXPECT_FALSE(delegate->openURL(share));
    // Only the "pay" return is claimed (true); the weibo address and the "share" path under the
    // same scheme return false and reach ShareService in the order they were opened.
    EXPECT_TRUE(delegate->openURL(QUrl(QStringLiteral("ruvaPort://pay/?result=success&charge=ch_0&nonce=0"))))
        << "a payment app's return is the aggregator's";
    EXPECT_EQ(platform::ShareService::shared().handedUrls().mid(before), (QList<QUrl>{weibo, share}));
}

// Supplies the order fields that a failed payment reads from the current screen: isBuyShop marks
// it as a checkout, orderSnStr turns "88" into "SN-88", and preView hands out a weak pointer to
// `previous`.
class CheckoutStandIn : public RPBaseViewController, public PaymentReturnSource {
public:
    explicit CheckoutStandIn(QString orderId) : m_orderId(std::move(orderId)) { isBuyShop = true; }
    QString orderId() const override { return m_orderId; }
    QString orderSnStr() const override { return QStringLiteral("SN-") + m_orderId; }
    QString addressId() const override { return QStringLiteral("12"); }
    std::weak_ptr<platform::ViewController> preView() const override { return previous; }

    // Held here as a shared_ptr so the weak pointer from preView() still locks when the test
    // compares it after navigation.
    std::shared_ptr<platform::ViewController> previous = std::make_shared<platform::ViewController>();

private:
    QString m_orderId;
};

class PaymentReturnTest : public ClientTestBase {
protected:
    void SetUp() override
    {
        ClientTestBase::SetUp();
        // The endpoint echoes the request's "result", so the outcome chosen in the settings passes
        // through the aggregator unchanged.
        store.route(QStringLiteral("/payment-aggregator/pay"), [](const RecordedRequest &request) {
            return TestReply::json(
                payload({{"status", 0}, {"result", (*request.json)[QStringLiteral("result")]}}));
        });
    }

    // Pays with `result` chosen in the settings and waits until the return has been handled.
    void pay(const QString &result, const QString &channel = QStringLiteral("alipay"))
    {
        changeSettings([&result](platform::Settings &settings) { settings.standIns.paymentResult = result; });
        const Value charge =
            payload({{"id", "ch_7"}, {"channel", channel}, {"amount", 1990}, {"order_no", "N7"}});
        platform::PaymentAggregator::shared().createPayment(
            charge, QLatin1String(PaymentReturnSource::urlScheme), {});
        // Waits for whichever the result leads to, an opened scene or an alert, then gives
        // deferred steps one more second.
        ASSERT_TRUE(pumpUntil([this] { return !nothingOpened() || !visibleAlerts().empty(); }));
        advance(1);
    }
};

TEST_F(PaymentReturnTest, ASuccessOpensThePaymentSuccessScreenAndTheBadgeShowsTheCartThatRemains)
{
    // An empty cart list is served, so after the reply productCounts is expected as "0" and not 3,
    // the 5 in shopCarTotal less the 2 in productCounts.
    store.route(QStringLiteral("/cart/order/list"), payload({{"status", 0}, {"result", Value::Array{}}}));
    platform::UserDefaults::standard().set(QStringLiteral("productCounts"), QStringLiteral("2"));
    platform::UserDefaults::standard().set(QStringLiteral("shopCarTotal"), QStringLiteral("5"));
    pay(QStringLiteral("success"));
    EXPECT_NE(opened<PaySuccessScene>(), nullptr);
    EXPECT_TRUE(visibleAlerts().empty());
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(platform::UserDefaults::standard().string(QStringLiteral("productCounts")), QStringLiteral("0"))
        << "the cart service's word, never the lines less the goods";
}

TEST_F(PaymentReturnTest, AFailureOnACheckoutOpensTheOrderOrTheOrderList)
{
    const struct {
        const char *name;
        QString result;
        QString orderId;
        bool detail;
    } rows[] = {
        {"cancelled, one order", QStringLiteral("cancel"), QStringLiteral("88"), true},
        {"failed, two orders at once", QStringLiteral("fail"), QStringLiteral("88:89"), false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh checkout is made current before each payment, so the failure reads this row's
        // order and not the previous one's.
        const auto checkout = std::make_shared<CheckoutStandIn>(row.orderId);
        showCurrent(checkout);
        pay(row.result);
        ASSERT_EQ(alertMessages(), QStringList{QStringLiteral("支付失败")});
        EXPECT_TRUE(nothingOpened()) << "only once the alert is closed";
        EXPECT_TRUE(tapAlertButton(QStringLiteral("确认")));
        advance(1);
        if (row.detail) {
            const auto detail = opened<MyIndentDetailsScene>();
            ASSERT_NE(detail, nullptr);
            // Each detail input comes from the checkout's accessors: id "88", "SN-88", address
            // "12", and preView locking to the checkout's own `previous`.
            EXPECT_EQ(detail->inputs->orderId, QStringLiteral("88"));
            EXPECT_EQ(detail->inputs->orderSnStr, QStringLiteral("SN-88"));
            EXPECT_EQ(detail->inputs->addressId, QStringLiteral("12"));
            EXPECT_EQ(detail->inputs->preView.lock(), checkout->previous);
        } else {
            EXPECT_NE(opened<MyIndentTableScene>(), nullptr);
        }
    }
}

TEST_F(PaymentReturnTest, AFailureElsewhereOnlySaysSoAndForgedReturnsAreIgnored)
{
    // The wx channel with no checkout current: the failure only shows the alert, and closing it
    // opens nothing.
    pay(QStringLiteral("fail"), QStringLiteral("wx"));
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("支付失败")});
    EXPECT_TRUE(tapAlertButton(QStringLiteral("确认")));
    advance(1);
    EXPECT_TRUE(nothingOpened());

    // openURL claims this return (true) because it has the payment scheme, yet it opens nothing
    // even though it names charge ch_7, whose payment has already been handled.
    EXPECT_TRUE(
        delegate->openURL(QUrl(QStringLiteral("ruvaPort://safepay/?result=success&charge=ch_7&nonce=0"))));
    advance(1);
    EXPECT_TRUE(nothingOpened());
    EXPECT_FALSE(delegate->openURL(QUrl(QStringLiteral("ruvaPort://share/?x=1")))) << "the sharing service's";
}

}  // namespace
